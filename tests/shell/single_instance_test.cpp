#include "shell_fixture.h"

#include "shell/app/open_macro.h"
#include "shell/app/runtime_folder.h"
#include "shell/app/single_instance.h"

#include <QProcess>

#include <vector>

namespace tsx {
namespace {

// Runs the real program as later or competing starts. Each test has its own runtime folder, so
// that it never meets an instance of another test or of the user.
class SingleInstanceTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    qputenv("TSX_RUNTIME_DIR", QFile::encodeName(dir.filePath("run")));
    runtime = InstanceRuntimeFolder();
    ASSERT_FALSE(runtime.isEmpty());
  }

  void TearDown() override
  {
    for (auto& p : processes) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(2000);
      }
    }
    processes.clear();
    qunsetenv("TSX_RUNTIME_DIR");
    ShellFixture::TearDown();
  }

  QProcess& Launch(const QStringList& arguments, const QString& workingDirectory = {})
  {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TSX_RUNTIME_DIR", runtime);
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!workingDirectory.isEmpty()) p->setWorkingDirectory(workingDirectory);
    p->start(QCoreApplication::applicationDirPath() + "/tessarix",
             QStringList{"-platform", "offscreen"} + arguments);
    processes.push_back(std::move(p));
    return *processes.back();
  }

  // This test process as the running instance, serving the main window.
  std::unique_ptr<TSingleInstance> Serve(TMainForm& f)
  {
    auto instance = std::make_unique<TSingleInstance>(runtime);
    EXPECT_TRUE(instance->Claim());
    f.AttachInstance(instance.get());
    return instance;
  }

  QString runtime;
  std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(SingleInstanceTest, SecondStartHandsItsDocumentToTheFirst)
{
  TMainForm& f = Start({"-e"});
  auto instance = Serve(f);
  int windows = 0;
  // 回路 "ä").zqz: a quote, the closing's characters and a name outside Windows-1252.
  for (const char* name : {"board.zqz", "\xE5\x9B\x9E\xE8\xB7\xAF \"\xC3\xA4\").zqz"}) {
    SCOPED_TRACE(name);
    const std::string path = MakeDocument(name);
    // A relative name reaches the first instance as a full path.
    QProcess& second = Launch({QFileInfo(QString::fromStdString(path)).fileName()}, dir.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ++windows;
    ASSERT_TRUE(QTest::qWaitFor([&] { return DocumentWindows() == windows; }, 2000));
    EXPECT_EQ(ActiveDocument()->FileName, path);
  }
}

TEST_F(SingleInstanceTest, MalformedRequestsOpenNothing)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  auto instance = Serve(f);
  // Wrong case, no closing, and a well-formed request too long to take.
  for (const std::string& request : {"[OPEN(\"" + path + "\")]", "[open(\"" + path + "\"",
                                     OpenMacroText(path + std::string(70000, 'x')).value()})
    TSingleInstance::SendRequest(runtime, request, 2000);
  ASSERT_TRUE(TSingleInstance::SendRequest(runtime, OpenMacroText(path).value(), 2000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return DocumentWindows() > 0; }, 2000));
  QTest::qWait(50);
  EXPECT_EQ(DocumentWindows(), 1) << "only the well-formed request opened a window";
}

TEST_F(SingleInstanceTest, StartsAtTheSameMomentGiveOneServer)
{
  QProcess& a = Launch({"-e"});
  QProcess& b = Launch({"-e"});
  ASSERT_TRUE(a.waitForStarted(5000));
  ASSERT_TRUE(b.waitForStarted(5000));
  // One of them finds the other and ends; the other serves on.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning; },
      15000));
  QTest::qWait(300);
  QProcess& ended = a.state() == QProcess::NotRunning ? a : b;
  QProcess& serving = &ended == &a ? b : a;
  EXPECT_EQ(ended.exitCode(), 0);
  EXPECT_EQ(serving.state(), QProcess::Running);

  // The survivor takes a later start's request and keeps running.
  QProcess& third = Launch({});
  ASSERT_TRUE(third.waitForFinished(10000));
  EXPECT_EQ(third.exitCode(), 0);
  EXPECT_EQ(serving.state(), QProcess::Running);
}

} // namespace
} // namespace tsx
