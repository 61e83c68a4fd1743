#pragma once
// The default line and fill settings kept in section DefaultSettings of CONFIG.INI, the copies
// the Options Default commands edit, and the program-wide default-settings mode of the style
// dialogs.
#include "platform/types.h"

#include <cstdint>

namespace tsx {

class TIniFile;

// Section DefaultSettings, which the grid and text defaults share.
constexpr const char* StyleSettingsSection = "DefaultSettings";
constexpr int MaxLineWidthSetting = 10;
constexpr int MaxLineStyleSetting = 6;
constexpr int MaxFillStyleSetting = 7;

struct TLineSettings
{
  TColor Colour = 0;
  int16_t Width = 2;
  uint8_t Style = 6;
  bool Round = false;
  friend bool operator==(const TLineSettings&, const TLineSettings&) = default;
};

struct TFillSettings
{
  TColor Colour = clNone;
  uint8_t Style = 0;
  friend bool operator==(const TFillSettings&, const TFillSettings&) = default;
};

struct TShapeStyleState
{
  // As last read from or written to the settings file.
  TLineSettings DefaultLine;
  TFillSettings DefaultFill;
  // What an Options Default command's dialog edits.
  TLineSettings EditedLine;
  TFillSettings EditedFill;
  // True while an Options Default command runs its dialog.
  bool EditingDefaultSettings = false;
  // The general options' information messages, as the command that runs a dialog finds them.
  bool InfoMessages = true;
};

TShapeStyleState& ShapeStyleState();

// Read the keys (clamped; a missing one takes the shape default in force) into the settings,
// the edited copy and the shape defaults.
void LoadDefaultLineStyle(const TIniFile& ini);
void LoadDefaultFillStyle(const TIniFile& ini);
// Write the settings to CONFIG.INI when it can be written (a failure is reported to the user);
// false when nothing was written.
bool SaveDefaultLineStyle();
bool SaveDefaultFillStyle();

} // namespace tsx
