/*
 * Reads the general options from an INI file into one program-wide record, copies two of them into
 * the framework's own switches, and writes the [General] ones back on request. Saving to
 * CONFIG.INI first tests that the file can be written. Information messages pass through here too,
 * so that one option can silence them.
 */
#include "shell/options/general_options.h"

#include "framework/app/file_dialog.h"
#include "framework/app/ini_locations.h"
#include "framework/app/wait_cursor.h"
#include "framework/forms/document_form.h"
#include "framework/app/message_box.h"
#include "platform/ini_file.h"

#include <QtGlobal>

#include <utility>

namespace tsx {

TGeneralOptions GeneralOptions;

void LoadGeneralOptions(const TIniFile& ini)
{
  const TGeneralOptions d;
  TGeneralOptions& o = GeneralOptions;
  o.InfoMsgs = ini.ReadBool(GeneralSection, "InfoMsgs", d.InfoMsgs);
  o.LiveScroll = ini.ReadBool(GeneralSection, "LiveScroll", d.LiveScroll);
  o.PartsBinResize = ini.ReadBool(GeneralSection, "PartsBinResize", d.PartsBinResize);
  o.StatusBar = ini.ReadBool(GeneralSection, "StatusBar", d.StatusBar);
  o.ViewTabs = ini.ReadBool(GeneralSection, "ViewTabs", d.ViewTabs);
  o.AutoOpenPartsBin = ini.ReadBool(GeneralSection, "AutoOpenPartsBin", d.AutoOpenPartsBin);
  o.StartupVorbel = ini.ReadBool(GeneralSection, "StartupVorbel", d.StartupVorbel);
  o.CreateNew = ini.ReadBool(GeneralSection, "CreateNew", d.CreateNew);
  o.UseCustomDialog = ini.ReadBool(CustomDialogSection, "UseCustomDialog", d.UseCustomDialog);
  // The framework makes the dialogs and scrolls the views, and keeps its own switches.
  UseCustomDialog = o.UseCustomDialog;
  // A plain copy: code that changes LiveScroll later must set this as well, as ApplyGeneralOptions
  // does.
  ViewLiveScroll = o.LiveScroll;
}

bool SaveGeneralOptions(TIniFile& ini)
{
  const TGeneralOptions& o = GeneralOptions;
  bool written = true;
  // The first entry names std::pair, which fixes the type of the braced ones after it. WriteBool
  // stands left of && so that the remaining keys are still written after one fails; the other way
  // round, the first failure would skip them.
  for (const auto& [key, value] : {std::pair{"InfoMsgs", o.InfoMsgs},
                                   {"LiveScroll", o.LiveScroll},
                                   {"PartsBinResize", o.PartsBinResize},
                                   {"StatusBar", o.StatusBar},
                                   {"ViewTabs", o.ViewTabs},
                                   {"AutoOpenPartsBin", o.AutoOpenPartsBin},
                                   {"StartupVorbel", o.StartupVorbel},
                                   {"CreateNew", o.CreateNew}})
    written = ini.WriteBool(GeneralSection, key, value) && written;
  return written;
}

void SaveGeneralOptionsToConfig()
{
  if (!CheckConfigWritable()) return;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  // A failed write goes to the log only; the user sees no message from here.
  if (!SaveGeneralOptions(ini))
    qWarning("The general options could not be written to %s", ini.FileName().c_str());
}

void ShowInformationMessage(const char* text)
{
  if (GeneralOptions.InfoMsgs) ShowMessageBox(text, mkInformation, mbOK);
}

} // namespace tsx
