#pragma once
// The grid defaults of section [DefaultSettings] of CONFIG.INI that every new view starts with.
#include <cstdint>

namespace tsx {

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
};

extern TGridDefaults GridDefaults;

} // namespace tsx
