#include <gtest/gtest.h>

#include <QCoreApplication>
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

} // namespace
} // namespace tsx
