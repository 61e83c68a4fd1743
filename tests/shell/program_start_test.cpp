#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace tsx {
namespace {

TEST(ProgramStart, WithoutADisplaySaysSoAndEndsWithFailure)
{
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(name);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QCoreApplication::applicationDirPath() + "/tessarix", {"-e"});
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "no abort";
  EXPECT_EQ(p.exitCode(), 1);
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_TRUE(err.startsWith("tessarix: no display")) << err.toStdString();
  EXPECT_EQ(err.count('\n'), 1) << "one line";
}

// A display that is named but has nothing behind it: the program says so in one line and ends
// with failure, as without a display, instead of the toolkit's abort.
TEST(ProgramStart, AnUnreachableDisplaySaysSoAndEndsWithFailure)
{
  int free = 99;
  while (QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(free)))
    ++free;
  const QString display = QString(":%1").arg(free);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
    env.remove(name);
  env.insert("DISPLAY", display);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QCoreApplication::applicationDirPath() + "/tessarix", {"-e"});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "no abort";
  EXPECT_EQ(p.exitCode(), 1);
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(err, "tessarix: cannot open a window on the display '" + display + "'\n");
}

} // namespace
} // namespace tsx
