#pragma once
// What the main-window tests share: the program's modules started as at program start, settings
// in a folder of their own, and a small document file to open.
#include "framework/document/document.h"
#include "framework/forms/platform_services.h"
#include "shell/app/program_start.h"
#include "shell/document/tdocument.h"
#include "shell/main_window/main_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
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
    InitProgramModules();
  }

  void TearDown() override
  {
    // Closing the window closes the document windows and with them their documents.
    if (form) form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreeDeferredReleases();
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

  int DocumentWindows() const { return int(form->MdiClient->subWindowList().size()); }

  QTemporaryDir dir;
  std::unique_ptr<TMainForm> form;
};

} // namespace tsx
