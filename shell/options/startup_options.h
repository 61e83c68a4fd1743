#pragma once
// The options that the main window's start-up consults, with their built-in defaults. The
// options dialogs own them and read them from CONFIG.INI through the hook.
namespace tsx {

struct TStartupOptions
{
  // [General]
  bool StatusBar = true;
  bool AutoOpenPartsBin = false;
  bool CreateNew = false;
  bool StartupVorbel = false;
  bool PartsBinResize = true;
  // [Editing]
  bool CoordMetric = false;
};

extern TStartupOptions StartupOptions;

} // namespace tsx
