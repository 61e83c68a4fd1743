#pragma once
// The font style of the selected texts, or of new texts when none is selected, and the default
// font kept in section DefaultSettings of CONFIG.INI.
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tsx {

class TIniFile;

// What the font dialog shows and answers.
struct TFontChoice
{
  std::string Name = "Arial";
  int16_t Size = 10;
  uint8_t Style = 0;
  TColor Colour = 0;
  friend bool operator==(const TFontChoice&, const TFontChoice&) = default;
};

constexpr int32_t FontStyleHelpContext = 1209, DefaultFontHelpContext = 1513;
constexpr int16_t MinFontDialogSize = 4, MaxFontDialogSize = 99;
constexpr const char* TextSettingsSection = "DefaultSettings";

// Shows the font dialog on the choice with the help context; answers whether it was confirmed
// (the choice then holds the dialog's font). Nothing installed: cancelled.
using TFontDialogHandler = std::function<bool(TFontChoice& font, int32_t helpContext)>;
TFontDialogHandler SetFontDialogHandler(TFontDialogHandler handler);

struct TTextSettings
{
  // The keys of DefaultSettings as last read or edited.
  TFontChoice DefaultFontSettings;
  // 1 confirmed, 2 cancelled; 0 before the first dialog.
  int FontDialogResult = 0;
  // Whether the options may be changed (the options password); granted until installed.
  std::function<bool()> CheckOptionsAccess;
};
TTextSettings& TextSettings();

// Restyles every selected text of the active view (FontStyle := bits or (FontStyle and not
// mask)), re-measuring each; with no text selected the default text style takes the change.
void ApplyTextStyle(bool changeName, bool changeSize, bool changeStyle, bool changeAlignment,
                    const std::string& name, int16_t size, uint8_t styleBits, uint8_t styleMask,
                    uint8_t alignment);
void SetTextColour(TColor colour);

// Format > Font Style; while the style dialogs' default-settings mode is on (ShapeStyleState), the
// font dialog edits DefaultFontSettings instead of the selection.
void FormatFontStyleCommand();
// Options > Default Font: the font dialog on the default font, written to CONFIG.INI when
// confirmed.
void EditDefaultFontStyle();

// Reads and writes the keys FontName, FontSize, FontStyle and FontColour. A value that cannot be
// a font (an empty name, a size outside 1 to 999) keeps the current one.
void LoadDefaultTextStyle(TIniFile& settings);
// Writes nothing (and says why) when CONFIG.INI cannot be written.
void SaveDefaultTextStyle();

} // namespace tsx
