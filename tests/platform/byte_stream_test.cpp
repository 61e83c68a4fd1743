#include "platform/byte_stream.h"

#include <gtest/gtest.h>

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
  EXPECT_THROW(TSafeFileStream(Path(), true), EFileOpenError);
  TSafeFileStream s(dir_.filePath("none/x.zqz").toStdString(), false);
  s.WriteBuffer("x", 1);
  EXPECT_THROW(s.Commit(), EStreamWriteError);
  EXPECT_FALSE(QFile::exists(dir_.filePath("none")));
}

} // namespace tsx
