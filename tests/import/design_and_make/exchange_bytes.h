#pragma once
// Exchange files for the import's tests, written out byte by byte: the plain bytes of each field
// in file order, scrambled here with the format's key (all but the flags byte), so that a test
// states the file it imports without going through the format's own writer.
#include "import/exchange/scrambled_bytes.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

struct TPlainBlock
{
  uint8_t kind;
  std::vector<std::string> texts;
};
struct TPlainLink
{
  uint8_t fromBlock, fromPin, toBlock, toPin; // block indexes from 0, pins from 1
};
struct TPlainExchangeFile
{
  std::string spare, creationTime, sourceName, boardTitle, heading, author;
  uint8_t layout = 0;
  uint8_t flags = 0;
  uint8_t supplyVoltage = 9;
  std::vector<TPlainBlock> blocks;
  std::vector<TPlainLink> links;
};

// The stored bytes: every byte but the flags XORed with the key of its position.
inline std::vector<uint8_t> ScrambledBytes(const TPlainExchangeFile& f)
{
  std::vector<uint8_t> plain;
  size_t flagsAt = 0;
  const auto text = [&](const std::string& t) {
    plain.push_back(uint8_t(t.size()));
    plain.insert(plain.end(), t.begin(), t.end());
  };
  plain.push_back(0); // the format byte
  for (const std::string* t :
       {&f.spare, &f.creationTime, &f.sourceName, &f.boardTitle, &f.heading, &f.author})
    text(*t);
  plain.push_back(f.layout);
  flagsAt = plain.size();
  plain.push_back(f.flags);
  plain.push_back(f.supplyVoltage);
  plain.push_back(uint8_t(f.blocks.size()));
  for (const TPlainBlock& b : f.blocks) {
    plain.push_back(b.kind);
    plain.push_back(uint8_t(b.texts.size()));
    for (const std::string& t : b.texts)
      text(t);
  }
  plain.push_back(uint8_t(f.links.size()));
  for (const TPlainLink& l : f.links)
    plain.insert(plain.end(), {l.fromBlock, l.fromPin, l.toBlock, l.toPin});
  std::vector<uint8_t> stored(plain.size());
  for (size_t p = 0; p < plain.size(); ++p)
    stored[p] = p == flagsAt ? plain[p] : uint8_t(plain[p] ^ ExchangeByteKey(int64_t(p)));
  return stored;
}

inline bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
         qint64(bytes.size());
}

} // namespace tsx
