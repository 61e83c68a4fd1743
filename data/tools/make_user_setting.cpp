// Writes a user setting that ships from its readable source, through the program itself: the
// main window is made offscreen in a program folder of its own, what the source names is marked
// unavailable in its menu and toolbar registries and applied, and the setting is written by the
// program's own user setting writer, so that every string follows the registries' order.
//
//   make_user_setting <source.txt> <output.zqo>
//
// A name the registries do not know, or any message the program shows on the way, fails the
// build.
#include "user_setting_source.h"

#include "bom/database/supplier_database_file.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/forms/platform_services.h"
#include "shell/app/program_start.h"
#include "shell/main_window/main_form.h"
#include "shell/options/general_options.h"
#include "shell/options/interface_options.h"
#include "shell/options/user_setting_file.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <memory>

namespace tsx {
namespace {

int Run(const std::string& sourcePath, const std::string& output)
{
  const TUserSettingSource source = ReadUserSettingSource(sourcePath);
  // The program's own folders stand elsewhere: nothing of the user's or of the build is read.
  QTemporaryDir folder;
  if (!folder.isValid()) throw std::runtime_error("no temporary folder");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
  QDir().mkpath(folder.filePath("program"));
  SetProgramFolder(folder.filePath("program").toStdString());
  {
    QFile config(folder.filePath("program/CONFIG.INI"));
    if (!config.open(QIODevice::WriteOnly)) throw std::runtime_error("no CONFIG.INI");
    config.write("[General]\r\nCreateNew=0\r\nStartupVorbel=0\r\nAutoOpenPartsBin=0\r\n");
  }
  // An empty supplier database, as the start-up expects one beside the program.
  SaveSupplierDatabase(folder.filePath("program").toStdString() + "/" + SupplierDatabaseFileName,
                       TBoMDatabase{});
  InitProgramModules();
  std::vector<std::string> messages;
  SetMessageBoxHandler([&messages](const std::string& text, TMessageKind, TMessageButtons buttons,
                                   int32_t, int, int) {
    messages.push_back(text);
    return int16_t(buttons & mbNo ? mrNo : buttons & mbOK ? mrOk : mrCancel);
  });
  GeneralOptions.InfoMsgs = false;
  auto form = std::make_unique<TMainForm>(QStringList{"-e"});
  form->show();
  QElapsedTimer waited;
  waited.start();
  while (!form->FirstActivationDone() && waited.elapsed() < 20000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!form->FirstActivationDone()) throw std::runtime_error("the main window did not start");

  const std::vector<std::string> unknown = MarkUserSettingSource(source);
  for (const std::string& name : unknown)
    std::fprintf(stderr, "%s: no menu, command, toolbar or button of the name '%s'\n",
                 sourcePath.c_str(), name.c_str());
  if (!unknown.empty()) return 1;
  ApplyMenuOptions();
  ApplyToolbarOptions(false);
  HideEmptyToolbars();
  QApplication::processEvents();

  QDir().mkpath(QFileInfo(QString::fromStdString(output)).absolutePath());
  const bool written = SaveUserSetting(source.Title, source.Description, output);
  for (const std::string& m : messages)
    std::fprintf(stderr, "%s: the program said: %s\n", sourcePath.c_str(), m.c_str());
  form->close();
  form.reset();
  return written && messages.empty() ? 0 : 1;
}

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_user_setting <source.txt> <output.zqo>\n");
    return 2;
  }
  // A build step never needs a display, whatever the environment names.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tsx::InstallPlatformServices();
  try {
    return tsx::Run(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_user_setting: %s\n", e.what());
    return 1;
  }
}
