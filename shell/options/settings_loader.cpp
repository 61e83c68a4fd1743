/*
 * Keeps one process-wide table of named reader slots and runs it over an open ini file at
 * start-up. Slots are found by name and refilled one at a time, while the load follows the table's
 * own order. A reader has to be in its slot before LoadStartupSettings begins, because that run
 * works from a snapshot.
 */
#include "shell/options/settings_loader.h"

#include "drawing/shapes/style_settings.h"
#include "framework/app/options_password.h"
#include "import/aliases/croc_clip_settings.h"
#include "import/options/conversion_options.h"
#include "pcb/copper/copper_settings.h"
#include "platform/ini_file.h"
#include "shell/options/editing_options.h"
#include "shell/options/general_options.h"
#include "shell/options/grid_options.h"
#include "shell/options/interface_options.h"
#include "shell/services/library_services.h"

#include <QtGlobal>

namespace tsx {

namespace {

// Gives a fresh table at each call, so first use and restore start from the same list. An entry
// with {} holds an empty function until SetSettingsReader fills its slot.
std::vector<TSettingsReader> ProgramReaders()
{
  return {
      {GeneralOptionsReader, [](TIniFile& ini) { LoadGeneralOptions(ini); }},
      {ToolbarOptionsReader, [](TIniFile& ini) { LoadToolbarOptions(ini); }},
      {OptionsPasswordReader, [](TIniFile& ini) { LoadOptionsPassword(ini); }},
      // The menus' records are made with the main window, which reads [Menus] itself then.
      {MenuOptionsReader, {}},
      {RouterOptionsReader, {}},
      {BomOptionsReader, {}},
      {CircuitDiagramReader, [](TIniFile& ini) { ReadCircuitDiagramOptions(ini); }},
      {CrocodileClipsReader, [](TIniFile& ini) { LoadCrocClipSettings(ini); }},
      {EditingOptionsReader, [](TIniFile& ini) { LoadEditingOptions(ini); }},
      {LibraryOptionsReader, {}},
      {RuvirIruviReader, {}},
      {TrackDefaultsReader, [](TIniFile& ini) { LoadDefaultTrackWidth(ini); }},
      {PadDefaultsReader, [](TIniFile& ini) { LoadDefaultPadSettings(ini); }},
      {GridDefaultsReader, [](TIniFile& ini) { LoadGridDefaults(ini); }},
      {LineDefaultsReader, [](TIniFile& ini) { LoadDefaultLineStyle(ini); }},
      {FillDefaultsReader, [](TIniFile& ini) { LoadDefaultFillStyle(ini); }},
      {TextDefaultsReader, {}},
      {LibrariesReader, [](TIniFile& ini) { LibraryServices().ReadLibraries(ini); }},
  };
}

std::vector<TSettingsReader>& Readers()
{
  static std::vector<TSettingsReader> readers = ProgramReaders();
  return readers;
}

} // namespace

const std::vector<TSettingsReader>& SettingsReaders()
{
  return Readers();
}

TSettingsReadFunction SetSettingsReader(const std::string& name, TSettingsReadFunction read)
{
  for (TSettingsReader& r : Readers()) {
    if (r.Name != name) continue;
    // After the swap the parameter holds the former reader, which the caller can keep and install
    // again later. For a slot that was still empty, such as "BoM", the answer is empty too.
    std::swap(r.Read, read);
    return read;
  }
  // The assertion vanishes in release builds, so the empty return below is what callers get there.
  Q_ASSERT_X(false, "SetSettingsReader", "no reader of that name");
  return {};
}

void RestoreSettingsReaders()
{
  Readers() = ProgramReaders();
}

void LoadStartupSettings(TIniFile& config)
{
  // A reader installed while the table is read would invalidate the walk: copy it first.
  const std::vector<TSettingsReader> readers = Readers();
  // Calling an empty std::function would throw std::bad_function_call, hence the test.
  for (const TSettingsReader& r : readers)
    if (r.Read) r.Read(config);
}

} // namespace tsx
