#pragma once
// One of the build's picture tools run as the build runs it, from the tools folder beside the
// test programs, on a folder of sources the test writes and an output folder of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace tsx {

struct TToolRun
{
  int exitCode = -1; // -1 when the tool did not end by itself
  std::string errors;
};

class PictureToolTest : public testing::Test
{
protected:
  explicit PictureToolTest(const char* tool) : tool_(tool) {}

  void Write(const QString& name, const char* text)
  {
    QFile f(QDir(sources.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  void RemoveSources()
  {
    for (const QString& name : QDir(sources.path()).entryList(QDir::Files))
      QFile::remove(QDir(sources.path()).filePath(name));
  }
  TToolRun Run(const QStringList& arguments)
  {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/../tools/" + tool_, arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            p.readAllStandardError().toStdString()};
  }
  TToolRun Run() { return Run({sources.path(), out.path()}); }
  // The tool refuses the sources: it names the cause and writes nothing.
  void ExpectRefused(const char* named)
  {
    const TToolRun run = Run();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find(named), std::string::npos) << run.errors;
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty()) << "nothing written";
  }

  QTemporaryDir sources, out;

private:
  QString tool_;
};

} // namespace tsx
