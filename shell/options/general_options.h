#pragma once
// The general options of section [General] (and [CustomDialog]) of CONFIG.INI, with their
// built-in defaults; program-wide for the whole run.
namespace tsx {

class TIniFile;

constexpr const char* GeneralSection = "General";
constexpr const char* CustomDialogSection = "CustomDialog";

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

// Reads the nine keys; a missing or unreadable one takes its built-in default, whatever an
// earlier reading gave. The framework's copies follow.
void LoadGeneralOptions(const TIniFile& ini);
// Writes the eight [General] keys in their order, "1" or "0"; false when one was not written.
bool SaveGeneralOptions(TIniFile& ini);
// Writes them to CONFIG.INI when it passes its write test; otherwise they hold for this run.
void SaveGeneralOptionsToConfig();

// An information message (information, OK), shown only while "InfoMsgs" is on.
void ShowInformationMessage(const char* text);

} // namespace tsx
