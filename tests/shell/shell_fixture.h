#pragma once
// What the main-window tests share: the program's modules started as at program start, settings
// and a program folder of their own (whose CONFIG.INI asks for a quiet start, beside an empty
// supplier database), and a small document file to open.
#include "bom/database/supplier_database_file.h"
#include "framework/app/afx_app.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/forms/platform_services.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "shell/app/program_start.h"
#include "shell/document/tdocument.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/startup_services.h"
#include "shell/options/general_options.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace tsx {

class ShellFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    static const bool platform = (InstallPlatformServices(), true);
    (void)platform;
    QGuiApplication::setApplicationDisplayName("Tessarix");
    // Without arguments the program would make a new document and ask for the tip of the day;
    // a test that wants them writes its own CONFIG.INI.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("program")));
    SetProgramFolder(ProgramDir());
    WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n");
    // An empty supplier database, so that start-up finds one as it does beside the program.
    SaveSupplierDatabase(ProgramDir() + "/" + SupplierDatabaseFileName, TBoMDatabase{});
    InitProgramModules();
    // The settings are read once per process, perhaps from another test's CONFIG.INI: the tip
    // window, which would stop the test at its first idle moment, stays away unless asked for.
    GeneralOptions.StartupVorbel = false;
    TakeTipOfTheDayRequest();
  }

  void TearDown() override
  {
    // Closing the window closes the document windows and with them their documents; what a test
    // changed is dropped, so no save question keeps a document open for the next test.
    ForEachDocument([](TAfxDocument* doc) { doc->Modified = false; });
    if (form) form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreeDeferredReleases();
    TakeTipOfTheDayRequest();
    SetProgramFolder("");
  }

  // The folder that stands for the program's own, where CONFIG.INI is read.
  std::string ProgramDir() const { return dir.filePath("program").toStdString(); }

  // Replaces CONFIG.INI of the program folder.
  void WriteConfig(const std::string& text)
  {
    QFile f(QDir(QString::fromStdString(ProgramDir())).filePath("CONFIG.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(text.data(), qint64(text.size())), qint64(text.size()));
  }

  // A document file with one empty page.
  std::string MakeDocument(const char* name)
  {
    std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    const std::string path = dir.filePath(name).toStdString();
    doc->SaveToFile(path, "", false, 0, false);
    doc.reset();
    FreeDeferredReleases();
    return path;
  }

  // The main window shown and through its first activation.
  TMainForm& Start(const QStringList& arguments)
  {
    form = std::make_unique<TMainForm>(arguments);
    form->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->FirstActivationDone(); }, 2000));
    return *form;
  }

  // Waits in an event loop of its own, so that the idle processing runs as in the program.
  static bool WaitInLoop(const std::function<bool()>& done, int ms)
  {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done()) loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start(10);
    loop.exec();
    return done();
  }

  // The build's libraries and default document copied into the test's program folder, where
  // the program reads them.
  void InstallShippedLibraries()
  {
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/DEFAULT.ZQZ",
                            QString::fromStdString(ProgramDir() + "/DEFAULT.ZQZ")));
    const QDir from(QCoreApplication::applicationDirPath() + "/LIBRARY");
    ASSERT_TRUE(from.exists()) << "the build writes the libraries beside the programs";
    const QDir to(QString::fromStdString(ProgramDir()));
    ASSERT_TRUE(to.mkpath("LIBRARY"));
    for (const QString& name : from.entryList({"*.LIB"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath("LIBRARY/" + name)));
  }

  // The settings and libraries are read once per process: a test that is not the first reads
  // them again from its own program folder and refills the bin, as the first activation does.
  void RereadLibraries()
  {
    if (!LibraryState().AllLibraries.empty() &&
        LibraryState().AllLibraries.front()->FilePath.rfind(ProgramDir(), 0) == 0)
      return;
    ResetLibraryManager();
    LoadConfigOptions();
    BuildListedLibraries();
    BuildLibraryMenu();
    LibraryState().CurrentCategory = StartupCategory;
    FillLibraryCombo();
  }

  int DocumentWindows() const { return int(form->MdiClient->subWindowList().size()); }

  QTemporaryDir dir;
  std::unique_ptr<TMainForm> form;
};

} // namespace tsx
