#pragma once
// Byte streams under the object stream: a growable memory stream and a file writer that replaces
// its file only when everything was written. Every read is bounds-checked: asking for more bytes
// than remain raises EStreamReadError instead of handing back stale memory.
#include "platform/exceptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TStream
{
public:
  virtual ~TStream() = default;
  // Raw transfers: answer the count actually moved.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t pos) = 0;
  virtual int64_t Size() const = 0;

  // Checked transfers: a short read raises EStreamReadError, a short write EStreamWriteError.
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);
  int64_t Remaining() const { return Size() - Position(); }
};

class TMemoryStream : public TStream
{
public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Position() const override { return pos_; }
  void SetPosition(int64_t pos) override;
  int64_t Size() const override { return int64_t(data_.size()); }

  const std::vector<uint8_t>& Bytes() const { return data_; }
  std::vector<uint8_t>& Bytes() { return data_; }
  void Clear()
  {
    data_.clear();
    pos_ = 0;
  }

private:
  std::vector<uint8_t> data_;
  int64_t pos_ = 0;
};

// Reads a whole file; raises EFileOpenError when it cannot be opened or read.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// Writes a file safely: the bytes are gathered in memory and on Commit go to a temporary file in
// the same folder, which then replaces the named file. Destroyed without a commit, it leaves the
// old file untouched. With keepContents the existing file's bytes are taken in first, so that a
// record can be written at an offset inside it without disturbing what stands before or after.
class TSafeFileStream : public TMemoryStream
{
public:
  TSafeFileStream(const std::string& path, bool keepContents);
  // Raises EStreamWriteError (with the system's reason) when any byte could not be written or
  // the new file could not be put in place; the old file is then as it was. Every writer of a
  // file goes through here.
  void Commit();

private:
  std::string path_;
};

} // namespace tsx
