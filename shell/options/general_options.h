#pragma once
// The general options of section [General] (and [CustomDialog]) of CONFIG.INI, with their
// built-in defaults; program-wide for the whole run.
namespace tsx {

struct TGeneralOptions
{
  bool InfoMsgs = true;
  bool LiveScroll = true;
  bool PartsBinResize = true;
  bool StatusBar = true;
  bool ViewTabs = true;
  bool AutoOpenPartsBin = false;
  bool StartupVorbel = true;
  bool CreateNew = true;
  // [CustomDialog]; read, never written.
  bool UseCustomDialog = false;
};

extern TGeneralOptions GeneralOptions;

} // namespace tsx
