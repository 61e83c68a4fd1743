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

TSafeFileStream::TSafeFileStream(const std::string& path, bool keepContents)
    : file_(std::make_unique<QSaveFile>(QString::fromStdString(path)))
{
  QByteArray old;
  if (keepContents) {
    QFile original(QString::fromStdString(path));
    if (!original.open(QIODevice::ReadOnly)) throw EFileOpenError(path);
    old = original.readAll();
  }
  if (!file_->open(QIODevice::ReadWrite)) throw EFileOpenError(path);
  if (!old.isEmpty() && file_->write(old) != old.size()) throw EStreamWriteError();
  file_->seek(0);
}

TSafeFileStream::~TSafeFileStream()
{
  if (file_->isOpen()) file_->cancelWriting();
}

int64_t TSafeFileStream::Read(void* buffer, int64_t count)
{
  const int64_t n = file_->read(static_cast<char*>(buffer), count);
  return n < 0 ? 0 : n;
}

int64_t TSafeFileStream::Write(const void* buffer, int64_t count)
{
  const int64_t n = file_->write(static_cast<const char*>(buffer), count);
  return n < 0 ? 0 : n;
}

int64_t TSafeFileStream::Position() const { return file_->pos(); }

void TSafeFileStream::SetPosition(int64_t pos)
{
  if (pos > file_->size()) {
    // Fill the gap explicitly so the bytes before an offset record are defined.
    file_->seek(file_->size());
    const QByteArray zeros(int(pos - file_->size()), '\0');
    file_->write(zeros);
  }
  file_->seek(pos);
}

int64_t TSafeFileStream::Size() const { return file_->size(); }

void TSafeFileStream::Commit()
{
  if (!file_->commit()) throw EStreamWriteError();
}

} // namespace tsx
