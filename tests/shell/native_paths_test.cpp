#include "shell_fixture.h"

#include "framework/app/program_files.h"

namespace tsx {
namespace {

using NativePathsTest = ShellFixture;

// Paths are the file system's own text: a name outside Windows-1252 opens as any other does.
TEST_F(NativePathsTest, DocumentsNamedOutsideWindows1252OpenFromTheCommandLine)
{
  for (const char* name : {"\xC3\xA4rger.zqz", "\xE5\x9B\x9E\xE8\xB7\xAF.zqz"}) { // ärger, 回路
    SCOPED_TRACE(name);
    SetUp();
    const std::string path = MakeDocument(name);
    Start({QString::fromStdString(path)});
    ASSERT_EQ(DocumentWindows(), 1);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->FileName, path);
    TearDown();
  }
}

TEST_F(NativePathsTest, FilesAreFoundWithoutRegardToCaseWhateverTheirScript)
{
  QDir(dir.path()).mkdir("\xC3\x96rdner"); // Ördner
  const std::string folder = dir.filePath("\xC3\x96rdner").toStdString();
  QFile f(QString::fromStdString(folder + "/\xC3\x84hnlich.LIB")); // Ähnlich.LIB
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(FindFileIgnoringCase(folder, "\xC3\xA4hnlich.lib"), folder + "/\xC3\x84hnlich.LIB");
}

} // namespace
} // namespace tsx
