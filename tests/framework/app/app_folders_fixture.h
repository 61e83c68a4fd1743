#pragma once
// Points the program folder and the user's configuration folder at a temporary folder, so that no
// test reads or writes the real ones, and forgets the resolved user INI around each test.
#include "framework/app/afx_app.h"
#include "framework/app/ini_locations.h"
#include "framework/app/program_files.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace tsx {

class TAppFoldersTest : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(temp_.isValid());
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QDir(temp_.path()).filePath("config").toLocal8Bit());
    QDir(temp_.path()).mkpath("program");
    SetProgramFolder(Path("program"));
    savedTitle_ = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Board Test");
    AppTitleSection = "Board Test";
    UserIniFile.clear();
  }

  void TearDown() override
  {
    UserIniFile.clear();
    SetProgramFolder("");
    QGuiApplication::setApplicationDisplayName(savedTitle_);
    if (savedConfigHome_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", savedConfigHome_);
  }

  // A path inside the temporary folder.
  std::string Path(const QString& relative) const
  {
    return QStringToString(QDir(temp_.path()).filePath(relative));
  }

  static void WriteFile(const std::string& path, const QByteArray& text)
  {
    QFile file(StringToQString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  static QByteArray ReadFile(const std::string& path)
  {
    QFile file(StringToQString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir temp_;

private:
  QByteArray savedConfigHome_;
  QString savedTitle_;
};

} // namespace tsx
