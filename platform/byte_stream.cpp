#include "platform/byte_stream.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace tsx {

void TStream::ReadBuffer(void* buffer, int64_t count)
{
  if (count < 0 || count > Remaining()) throw EStreamReadError();
  if (Read(buffer, count) != count) throw EStreamReadError();
}

void TStream::WriteBuffer(const void* buffer, int64_t count)
{
  if (count < 0 || Write(buffer, count) != count) throw EStreamWriteError();
}

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
  const int64_t n = std::max<int64_t>(0, std::min(count, Size() - pos_));
  if (n > 0) std::memcpy(buffer, data_.data() + pos_, size_t(n));
  pos_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
  if (count <= 0) return 0;
  if (pos_ + count > Size()) data_.resize(size_t(pos_ + count));
  std::memcpy(data_.data() + pos_, buffer, size_t(count));
  pos_ += count;
  return count;
}

void TMemoryStream::SetPosition(int64_t pos)
{
  // Seeking past the end is allowed, as with the platform's streams; a later write fills the gap
  // with zeros and a later read finds nothing there.
  pos_ = std::max<int64_t>(0, pos);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) throw EFileOpenError(path);
  const QByteArray all = f.readAll();
  if (f.error() != QFileDevice::NoError) throw EFileOpenError(path);
  return std::vector<uint8_t>(all.begin(), all.end());
}

TSafeFileStream::TSafeFileStream(const std::string& path, bool keepContents) : path_(path)
{
  if (keepContents) {
    Bytes() = ReadFileBytes(path);
    SetPosition(0);
  }
}

void TSafeFileStream::Commit()
{
  // Unbuffered, so that a write the system refuses (disk full, size limit) fails here with its
  // count and error: a buffered device reports the whole count and meets the failure only in
  // the flush inside commit, which does not stop the rename.
  QSaveFile file(QString::fromStdString(path_));
  const auto fail = [&file]() {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    throw EStreamWriteError(reason);
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail();
  const auto& b = Bytes();
  // A short write is followed by one for the rest, which then answers the system's reason.
  for (qint64 done = 0; done < qint64(b.size());) {
    const qint64 n =
        file.write(reinterpret_cast<const char*>(b.data()) + done, qint64(b.size()) - done);
    if (n <= 0) fail();
    done += n;
  }
  if (!file.flush() || file.error() != QFileDevice::NoError || file.size() != qint64(b.size()))
    fail();
  if (!file.commit()) fail();
}

} // namespace tsx
