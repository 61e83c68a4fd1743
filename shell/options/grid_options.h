#pragma once
// The grid defaults of section [DefaultSettings] of CONFIG.INI that every new view starts with.
#include <cstdint>

namespace tsx {

class TIniFile;

constexpr const char* DefaultSettingsSection = "DefaultSettings";

constexpr int16_t MinGridSubDivisions = 1;
constexpr int16_t MaxGridSubDivisions = 40;

struct TGridDefaults
{
  bool Metric = false;
  bool Snap = true;
  bool View = true;
  bool Foreground = true;
  bool ObjectSnap = true;
  int16_t SubDivisions = 10; // 1..40

  friend bool operator==(const TGridDefaults&, const TGridDefaults&) = default;
};

extern TGridDefaults GridDefaults;
// The copy that the grid dialog edits in default-settings mode; taken back only on OK.
extern TGridDefaults WorkingGridDefaults;

// Reads the six keys, each missing or unreadable one with its built-in default; the
// sub-divisions are brought into 1..40, because the grid step divides by them. Fills the
// working copy too.
void LoadGridDefaults(const TIniFile& ini);

} // namespace tsx
