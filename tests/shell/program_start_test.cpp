#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace tsx {
namespace {

struct TStartResult
{
  QProcess::ExitStatus status;
  int code;
  QString err;
};

// Runs the built program with the window-system variables taken out, then those given set.
TStartResult StartWithDisplay(const QProcessEnvironment& set)
{
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
    env.remove(name);
  for (const QString& name : set.keys())
    env.insert(name, set.value(name));
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QCoreApplication::applicationDirPath() + "/tessarix", {"-e"});
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    return {QProcess::CrashExit, -1, "did not end"};
  }
  return {p.exitStatus(), p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

TEST(ProgramStart, WithoutADisplaySaysSoAndEndsWithFailure)
{
  const TStartResult r = StartWithDisplay({});
  EXPECT_EQ(r.status, QProcess::NormalExit) << "no abort";
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.startsWith("tessarix: no display")) << r.err.toStdString();
  EXPECT_EQ(r.err.count('\n'), 1) << "one line";
}

// A display that is named but has nothing behind it: the program says so in one line and ends
// with failure, as without a display, instead of the toolkit's abort.
TEST(ProgramStart, AnUnreachableDisplaySaysSoAndEndsWithFailure)
{
  int free = 99;
  while (QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(free)))
    ++free;
  const QString display = QString(":%1").arg(free);
  QProcessEnvironment set;
  set.insert("DISPLAY", display);
  const TStartResult r = StartWithDisplay(set);
  EXPECT_EQ(r.status, QProcess::NormalExit) << "no abort";
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "tessarix: cannot open a window on the display '" + display + "'\n");
}

} // namespace
} // namespace tsx
