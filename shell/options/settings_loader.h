#pragma once
// The start-up reading of CONFIG.INI: one ordered table of named readers, each reading its own
// section with the built-in default for every missing key, the libraries last. The order lives
// here only; a subsystem that owns a section installs its reader by name at start-up, and a slot
// nobody has filled yet reads nothing and keeps the built-in values.
#include <functional>
#include <string>
#include <vector>

namespace tsx {

class TIniFile;

using TSettingsReadFunction = std::function<void(TIniFile&)>;

// The readers' names, in their reading order.
constexpr const char* GeneralOptionsReader = "General";        // [General], [CustomDialog]
constexpr const char* ToolbarOptionsReader = "Toolbars";       // [Toolbars]
constexpr const char* OptionsPasswordReader = "Password";      // the options password
constexpr const char* MenuOptionsReader = "Menus";             // [Menus]
constexpr const char* RouterOptionsReader = "AutoRoute";       // [AutoRoute]
constexpr const char* BomOptionsReader = "BoM";                // [BoM]
constexpr const char* CircuitDiagramReader = "CircuitDiagram"; // [Circuit Diagram]
constexpr const char* CrocodileClipsReader = "CrocodileClips"; // [Crocodile Clips]
constexpr const char* EditingOptionsReader = "Editing";        // [Editing]
constexpr const char* LibraryOptionsReader = "Library";        // [Library]
constexpr const char* RuvirIruviReader = "RuvirIruvi";         // [RuvirIruvi]
// [DefaultSettings], a group of keys each.
constexpr const char* TrackDefaultsReader = "TrackWidth";
constexpr const char* PadDefaultsReader = "PadStyle";
constexpr const char* GridDefaultsReader = "Grid";
constexpr const char* LineDefaultsReader = "LineStyle";
constexpr const char* FillDefaultsReader = "FillStyle";
constexpr const char* TextDefaultsReader = "TextStyle";
// The installed component libraries.
constexpr const char* LibrariesReader = "Libraries";

struct TSettingsReader
{
  std::string Name;
  TSettingsReadFunction Read; // empty reads nothing
};

// The table in reading order.
const std::vector<TSettingsReader>& SettingsReaders();
// Puts a reader in the named slot and answers the one it replaces. A name not in the table is a
// programmer's mistake: nothing changes and the answer is empty.
TSettingsReadFunction SetSettingsReader(const std::string& name, TSettingsReadFunction read);
// Every slot back to the program's own readers.
void RestoreSettingsReaders();

// Runs every reader in order with the open CONFIG.INI.
void LoadStartupSettings(TIniFile& config);

} // namespace tsx
