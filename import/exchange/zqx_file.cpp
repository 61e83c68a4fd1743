/*
 * Holds the blocks and links of a project and converts them to and from the byte format. Loading
 * reads the titles and settings, then appends each block and each link and lets it read its own
 * record. Saving first checks the whole model, then writes the same fields in the same order.
 * Blocks and links share the list helpers below, which keep each item's Owner in step with its
 * place in a list.
 */
#include "import/exchange/zqx_file.h"
#include "import/exchange/scrambled_bytes.h"
#include "platform/byte_stream.h"

#include <QFile>
#include <QString>

#include <algorithm>

namespace tsx {

namespace {
constexpr uint8_t FormatByte = 0;

// The owner is set before the item is returned, because a link being loaded looks up its blocks
// through it.
template <class T> T* InsertAt(std::vector<std::unique_ptr<T>>& list, int index, TZQXFile* owner)
{
  auto item = std::make_unique<T>();
  item->Owner = owner;
  const int at = std::clamp(index, 0, int(list.size()));
  return list.insert(list.begin() + at, std::move(item))->get();
}

// Compares addresses, not contents, so two blocks with equal fields stay distinct and a null item
// gives -1.
template <class T> int IndexIn(const std::vector<std::unique_ptr<T>>& list, const T* item)
{
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == item) return int(i);
  return -1;
}

template <class T> std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item)
{
  const int i = IndexIn(list, item);
  if (i < 0) return nullptr;
  // Moved out before the erase, which would otherwise destroy the item along with its slot.
  std::unique_ptr<T> taken = std::move(list[size_t(i)]);
  list.erase(list.begin() + i);
  taken->Owner = nullptr;
  return taken;
}

bool PinFits(int16_t pin)
{
  return pin >= 0 && pin <= 255;
}
} // namespace

TZQXFile::TZQXFile() = default;
TZQXFile::~TZQXFile() = default;

TZQXBlock* TZQXFile::AddBlock()
{
  return InsertBlock(BlockCount());
}

TZQXBlock* TZQXFile::InsertBlock(int index)
{
  return InsertAt(blocks_, index, this);
}

TZQXBlock* TZQXFile::Block(int index) const
{
  if (index < 0 || index >= BlockCount()) return nullptr;
  return blocks_[size_t(index)].get();
}

int TZQXFile::IndexOfBlock(const TZQXBlock* block) const
{
  return IndexIn(blocks_, block);
}

std::unique_ptr<TZQXBlock> TZQXFile::RemoveBlock(TZQXBlock* block)
{
  return TakeOut(blocks_, block);
}

TZQXLink* TZQXFile::AddLink()
{
  return InsertLink(LinkCount());
}

TZQXLink* TZQXFile::InsertLink(int index)
{
  return InsertAt(links_, index, this);
}

TZQXLink* TZQXFile::Link(int index) const
{
  if (index < 0 || index >= LinkCount()) return nullptr;
  return links_[size_t(index)].get();
}

int TZQXFile::IndexOfLink(const TZQXLink* link) const
{
  return IndexIn(links_, link);
}

std::unique_ptr<TZQXLink> TZQXFile::RemoveLink(TZQXLink* link)
{
  return TakeOut(links_, link);
}

void TZQXFile::LoadFromFile(const std::string& path)
{
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) throw EFileOpenError(path);
  const QByteArray head = f.read(ZqxMaxFileBytes);
  if (f.error() != QFileDevice::NoError) throw EFileOpenError(path);
  f.close();
  // The new stream starts at position 0, where the byte keys start counting.
  TMemoryStream s(std::vector<uint8_t>(head.begin(), head.end()));
  LoadFromStream(s);
}

void TZQXFile::LoadFromStream(TStream& s)
{
  ReadScrambledByte(s); // the format byte: written as 0, never looked at
  SpareText = ReadScrambledText(s);
  CreationTime = ReadScrambledText(s);
  SourceName = ReadScrambledText(s);
  BoardTitle = ReadScrambledText(s);
  Heading = ReadScrambledText(s);
  Author = ReadScrambledText(s);
  Layout = ReadScrambledByte(s);
  // Stored without a key, yet it takes up a position, so the key of the next byte counts it.
  Flags = ReadPlainByte(s);
  SupplyVoltage = ReadScrambledByte(s);
  // Blocks are complete before the first link refers to them.
  const uint8_t blockCount = ReadScrambledByte(s);
  // The block joins the list before it is read, so a failure midway leaves the partly read block
  // in this object.
  for (int i = 0; i < blockCount; ++i)
    AddBlock()->LoadFromStream(s);
  const uint8_t linkCount = ReadScrambledByte(s);
  for (int i = 0; i < linkCount; ++i)
    AddLink()->LoadFromStream(s);
}

void TZQXFile::SaveToStream(TStream& s) const
{
  if (BlockCount() > ZqxMaxCount || LinkCount() > ZqxMaxCount) throw EAbort();
  for (const auto& link : links_)
    if (link->Owner != this || IndexOfBlock(link->FromBlock) < 0 ||
        IndexOfBlock(link->ToBlock) < 0 || !PinFits(link->FromPin) || !PinFits(link->ToPin))
      throw EAbort();

  WriteScrambledByte(s, FormatByte);
  WriteScrambledText(s, SpareText);
  WriteScrambledText(s, CreationTime);
  WriteScrambledText(s, SourceName);
  WriteScrambledText(s, BoardTitle);
  WriteScrambledText(s, Heading);
  WriteScrambledText(s, Author);
  WriteScrambledByte(s, Layout);
  WritePlainByte(s, Flags);
  // Only the written byte is clamped, the field keeps its value: 3 goes out as 5 and 20 as 15.
  WriteScrambledByte(s, std::clamp(SupplyVoltage, ZqxMinSupplyVoltage, ZqxMaxSupplyVoltage));
  WriteScrambledByte(s, uint8_t(BlockCount()));
  for (const auto& block : blocks_)
    block->SaveToStream(s);
  WriteScrambledByte(s, uint8_t(LinkCount()));
  for (const auto& link : links_)
    link->SaveToStream(s);
}

} // namespace tsx
