#pragma once
// The default track width and pad settings as [DefaultSettings] of CONFIG.INI keeps them: read at
// start-up into the PCB defaults, written back when the user edits the saved defaults.
#include <cstdint>

namespace tsx {

class TIniFile;

struct TPadSettings
{
  uint8_t Style = 0;
  int16_t Width = 80; // thou
  int16_t Height = 80;
  int16_t Hole = 40;
  bool HasHole = true;
  bool operator==(const TPadSettings&) const = default;
};

struct TCopperSettings
{
  int16_t SavedTrackWidth = 40; // thou, as last read or written
  TPadSettings SavedPad;
};
TCopperSettings& CopperSettings();

// Each also sets the PCB defaults that new tracks and pads take.
void LoadDefaultTrackWidth(TIniFile& ini);
void LoadDefaultPadSettings(TIniFile& ini);
// False when the settings file may not or could not be written.
bool SaveDefaultTrackWidth();
bool SaveDefaultPadSettings();

// The PCB defaults' pad settings, and setting them.
TPadSettings DefaultPadSettings();
void SetDefaultPadSettings(const TPadSettings& s);

} // namespace tsx
