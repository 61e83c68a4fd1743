/*
 * Exercises the in-memory stream, the whole-file reader and the file stream that replaces its
 * target on commit. The memory cases work on a byte vector alone; the file cases share one path in
 * a temporary folder, put known contents there, write through a stream and read the path back from
 * disk. Nothing written reaches that path before Commit, so the order is construct, position,
 * write, commit.
 */
#include "platform/byte_stream.h"

#include "platform/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tsx {

namespace {

std::vector<uint8_t> Bytes(const std::string& s)
{
  return {s.begin(), s.end()};
}

class SafeFileStreamTest : public testing::Test
{
protected:
  std::string Path() const { return dir_.filePath("doc.zqz").toStdString(); }
  // The file is closed and flushed when f goes out of scope. A failed open ends this helper, not
  // the test that called it.
  void Put(const std::string& s) const
  {
    QFile f(QString::fromStdString(Path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s.data(), qsizetype(s.size()));
  }
  QTemporaryDir dir_;
};

} // namespace

TEST(MemoryStream, CheckedReadsRefuseToRunPastTheEnd)
{
  TMemoryStream s(Bytes("abcd"));
  char buf[8] = {};
  s.ReadBuffer(buf, 3);
  EXPECT_EQ(std::string(buf, 3), "abc");
  // One byte is left after "abc", so a checked read of 2 throws. It must leave the position at 3,
  // because the raw read below still finds that byte.
  EXPECT_THROW(s.ReadBuffer(buf, 2), EStreamReadError);
  EXPECT_THROW(s.ReadBuffer(buf, -1), EStreamReadError);
  EXPECT_EQ(s.Read(buf, 5), 1); // the raw read answers what there was
  s.SetPosition(100);
  EXPECT_EQ(s.Read(buf, 1), 0);
  EXPECT_THROW(s.ReadBuffer(buf, 1), EStreamReadError);
  s.SetPosition(-5);
  EXPECT_EQ(s.Position(), 0);
}

TEST(MemoryStream, WritePastTheEndFillsTheGapWithZeros)
{
  TMemoryStream s(Bytes("ab"));
  // Position 4 is two past the size of 2, so offsets 2 and 3 become zeros before the byte lands.
  s.SetPosition(4);
  s.WriteBuffer("z", 1);
  EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{'a', 'b', 0, 0, 'z'}));
  s.SetPosition(1);
  s.WriteBuffer("Q", 1);
  EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{'a', 'Q', 0, 0, 'z'}));
}

TEST_F(SafeFileStreamTest, OldFileStaysUntilCommit)
{
  Put("old contents");
  {
    // With false the stream starts empty, so a commit leaves just "new"; with true it starts from
    // the old bytes.
    TSafeFileStream s(Path(), false);
    s.WriteBuffer("new", 3);
    EXPECT_EQ(ReadFileBytes(Path()), Bytes("old contents"));
  } // destroyed without a commit
  EXPECT_EQ(ReadFileBytes(Path()), Bytes("old contents"));
  TSafeFileStream s(Path(), false);
  s.WriteBuffer("new", 3);
  s.Commit();
  EXPECT_EQ(ReadFileBytes(Path()), Bytes("new"));
}

TEST_F(SafeFileStreamTest, WriteAtAnOffsetKeepsTheBytesAround)
{
  Put("0123456789");
  TSafeFileStream s(Path(), true);
  s.SetPosition(4);
  s.WriteBuffer("ab", 2);
  s.Commit();
  EXPECT_EQ(ReadFileBytes(Path()), Bytes("0123ab6789"));
}

TEST_F(SafeFileStreamTest, MissingFilesAndFoldersRaise)
{
  EXPECT_THROW(ReadFileBytes(Path()), EFileOpenError);
  // Keeping the contents needs the old file at construction. Without it, as below, a missing
  // folder shows up at Commit.
  EXPECT_THROW(TSafeFileStream(Path(), true), EFileOpenError);
  TSafeFileStream s(dir_.filePath("none/x.zqz").toStdString(), false);
  s.WriteBuffer("x", 1);
  EXPECT_THROW(s.Commit(), EStreamWriteError);
  EXPECT_FALSE(QFile::exists(dir_.filePath("none")));
}

TEST_F(SafeFileStreamTest, AWriteTheSystemRefusesRaisesAndKeepsTheOldFileByteForByte)
{
  // The limit stops the temporary file at 4 KB, as a full disk would; the old file is smaller
  // than that, so only the new bytes meet it.
  constexpr int64_t Limit = 4096;
  const std::string old(1000, 'o');
  const struct
  {
    const char* name;
    int64_t size;
    bool keepContents;
    const char* answer;
  } cases[] = {
      {"a file within the limit is written", 3000, false, "committed"},
      {"a file past the limit", 64 * 1024, false, "write error with the system's reason"},
      {"one byte past the limit", Limit + 1, false, "write error with the system's reason"},
      {"a record written into the old file", 64 * 1024, true,
       "write error with the system's reason"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back for each case, since the committed one replaces the 1000 bytes with 3000.
    Put(old);
    const std::string answer = RunWithFileSizeLimit(Limit, [&]() -> std::string {
      TSafeFileStream s(Path(), c.keepContents);
      s.SetPosition(c.keepContents ? 500 : 0);
      const std::vector<uint8_t> bytes(size_t(c.size), 'n');
      // Outside the try on purpose to the check: the refusal has to surface at Commit, not here.
      s.WriteBuffer(bytes.data(), int64_t(bytes.size()));
      try {
        s.Commit();
      } catch (const EStreamWriteError& e) {
        return e.Reason.empty() ? "write error" : "write error with the system's reason";
      }
      return "committed";
    });
    EXPECT_EQ(answer, c.answer);
    if (answer == "committed") {
      EXPECT_EQ(ReadFileBytes(Path()).size(), size_t(c.size));
    } else {
      EXPECT_TRUE(ReadFileBytes(Path()) == Bytes(old)) << "byte for byte as it was";
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.zqz"})
        << "no temporary file is left behind";
  }
}

} // namespace tsx
