#pragma once
// The program's version text, as the about box shows it and the CAD/CAM output's header names it.
namespace tsx {

constexpr const char* VersionText = "2.70d (11 May 2001)";

inline const char* GetVersionText()
{
  return VersionText;
}

} // namespace tsx
