#pragma once
// What the library tests share: a folder of their own for library files, records of known bytes,
// file bytes read back, and a library read afresh from its file.
#include "library/file/library_file.h"
#include "platform/byte_stream.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

// n bytes that differ from any other record's: seed, seed+1, ... (mod 251, never 0).
inline std::vector<uint8_t> TestRecord(size_t n, int seed)
{
  std::vector<uint8_t> r(n);
  for (size_t i = 0; i < n; ++i)
    r[i] = uint8_t(1 + (size_t(seed) * 7 + i) % 251);
  return r;
}

inline std::vector<uint8_t> FileBytes(const std::string& path)
{
  return ReadFileBytes(path);
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())),
            qint64(bytes.size()));
}

// Little-endian writers for files built by hand.
inline void PutWord(std::vector<uint8_t>& b, size_t at, uint16_t v)
{
  if (b.size() < at + 2) b.resize(at + 2, 0);
  b[at] = uint8_t(v & 0xFF);
  b[at + 1] = uint8_t(v >> 8);
}
inline void PutLong(std::vector<uint8_t>& b, size_t at, int32_t v)
{
  if (b.size() < at + 4) b.resize(at + 4, 0);
  for (int i = 0; i < 4; ++i)
    b[at + size_t(i)] = uint8_t((uint32_t(v) >> (8 * i)) & 0xFF);
}
// A length-prefixed string at `at` (padding is whatever the buffer holds there).
inline void PutString(std::vector<uint8_t>& b, size_t at, const std::string& s)
{
  if (b.size() < at + 1 + s.size()) b.resize(at + 1 + s.size(), 0);
  b[at] = uint8_t(s.size());
  std::copy(s.begin(), s.end(), b.begin() + std::ptrdiff_t(at) + 1);
}
inline void PutBytes(std::vector<uint8_t>& b, size_t at, const std::vector<uint8_t>& bytes)
{
  if (b.size() < at + bytes.size()) b.resize(at + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), b.begin() + std::ptrdiff_t(at));
}

// An old-format file of two items, built by hand: 172-byte entries, data at 65,536.
inline std::vector<uint8_t> OldLibraryFile(uint16_t code, const std::vector<uint8_t>& a,
                                           const std::vector<uint8_t>& b)
{
  std::vector<uint8_t> f(1039, 0);
  PutString(f, 0, "TESSRXLIB");
  PutWord(f, 256, code);
  PutWord(f, 258, 906);
  PutWord(f, 260, 7); // reserved, kept as read
  PutString(f, 262, std::string(45, 'T'));
  PutString(f, 518, "Author");
  PutString(f, 774, "Old library");
  PutWord(f, 1030, 2);
  f[1032] = 1;
  const int32_t slotA = LibrarySlotSize(int32_t(a.size()));
  const int32_t slotB = LibrarySlotSize(int32_t(b.size()));
  PutLong(f, 1033, 65536 + slotA + slotB);
  PutWord(f, 1037, 2);
  const size_t e1 = 1039, e2 = 1039 + 172;
  PutLong(f, e1, 65536);
  PutLong(f, e1 + 4, slotA);
  PutString(f, e1 + 8, std::string(40, 'N')); // cut to 32 when read
  PutString(f, e1 + 89, "first");
  PutWord(f, e1 + 170, 1);
  PutLong(f, e2, 65536 + slotA);
  PutLong(f, e2 + 4, slotB);
  PutString(f, e2 + 8, "Second");
  PutWord(f, e2 + 170, 9); // outside 0..4: drawn as 0
  size_t end = 1039 + 2 * 172;
  if (code == 11928) {
    PutString(f, end, "SYM:A");
    PutString(f, end + 41, "SYM:B");
    end += 82;
  }
  PutWord(f, end, 0);
  f.resize(65536, 0);
  PutBytes(f, 65536, a);
  PutBytes(f, size_t(65536 + slotA), b);
  f.resize(size_t(65536 + slotA + slotB), 0);
  return f;
}

class LibraryFolderFixture : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  std::string PathOf(const std::string& name) const
  {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }

  // A new empty library file, as New Library writes it.
  std::unique_ptr<TAfxLibrary> NewLibrary(const std::string& name, const std::string& title = "")
  {
    auto lib = std::make_unique<TAfxLibrary>();
    lib->FilePath = PathOf(name);
    lib->Title = title;
    WriteLibraryHeader(*lib, true);
    return lib;
  }

  // The library as a fresh read of its file gives it.
  std::unique_ptr<TAfxLibrary> Reread(const TAfxLibrary& lib)
  {
    auto again = std::make_unique<TAfxLibrary>();
    again->FilePath = lib.FilePath;
    ReadLibraryHeader(*again);
    return again;
  }

  QTemporaryDir dir;
};

} // namespace tsx
