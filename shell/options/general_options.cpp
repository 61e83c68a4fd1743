#include "shell/options/general_options.h"

#include "framework/app/file_dialog.h"
#include "framework/app/message_box.h"
#include "platform/ini_file.h"

namespace tsx {

TGeneralOptions GeneralOptions;

void LoadGeneralOptions(const TIniFile& ini)
{
  const TGeneralOptions d;
  TGeneralOptions& o = GeneralOptions;
  o.InfoMsgs = ini.ReadBool(GeneralSection, "InfoMsgs", d.InfoMsgs);
  o.LiveScroll = ini.ReadBool(GeneralSection, "LiveScroll", d.LiveScroll);
  o.PartsBinResize = ini.ReadBool(GeneralSection, "PartsBinResize", d.PartsBinResize);
  o.StatusBar = ini.ReadBool(GeneralSection, "StatusBar", d.StatusBar);
  o.ViewTabs = ini.ReadBool(GeneralSection, "ViewTabs", d.ViewTabs);
  o.AutoOpenPartsBin = ini.ReadBool(GeneralSection, "AutoOpenPartsBin", d.AutoOpenPartsBin);
  o.StartupVorbel = ini.ReadBool(GeneralSection, "StartupVorbel", d.StartupVorbel);
  o.CreateNew = ini.ReadBool(GeneralSection, "CreateNew", d.CreateNew);
  o.UseCustomDialog = ini.ReadBool(CustomDialogSection, "UseCustomDialog", d.UseCustomDialog);
  // The framework makes the dialogs and keeps its own switch.
  UseCustomDialog = o.UseCustomDialog;
}

void ShowInformationMessage(const char* text)
{
  if (GeneralOptions.InfoMsgs) ShowMessageBox(text, mkInformation, mbOK);
}

} // namespace tsx
