#pragma once
// An exchange file: a project of system blocks joined by links, with its titles and the choices
// of what the import builds. Owns its blocks and links.
#include "import/exchange/zqx_block.h"
#include "import/exchange/zqx_link.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

// Bits of the flags byte.
constexpr uint8_t ZqxShowCreationLine = 0x01;
constexpr uint8_t ZqxAddConstructionNotes = 0x02;
constexpr uint8_t ZqxAddHintsAndTips = 0x04;
constexpr uint8_t ZqxBuildPcbLayout = 0x08;
constexpr uint8_t ZqxBuildCircuitDiagram = 0x10;

constexpr uint8_t ZqxDefaultSupplyVoltage = 9;
constexpr uint8_t ZqxMinSupplyVoltage = 5; // volts; what a file is written with
constexpr uint8_t ZqxMaxSupplyVoltage = 15;
constexpr int ZqxMaxCount = 255; // blocks or links: the count is one byte

class TZQXFile : public TZQXObject
{
public:
  TZQXFile();
  ~TZQXFile() override;
  TZQXFile(const TZQXFile&) = delete;
  TZQXFile& operator=(const TZQXFile&) = delete;

  std::string Author;
  std::string BoardTitle;
  std::string CreationTime;
  std::string SpareText; // kept, never used
  uint8_t Layout = 0;    // 0 or 1: which of two page arrangements the import makes
  std::string SourceName;
  std::string Heading;
  uint8_t SupplyVoltage = ZqxDefaultSupplyVoltage;
  uint8_t Flags = 0;

  // Reads at most as many bytes as the largest file the format can hold. Raises the stream's
  // open error when the file cannot be read, the silent abort when it is invalid.
  void LoadFromFile(const std::string& path);
  // Loads into this object as it is (a fresh object holds no blocks or links).
  void LoadFromStream(TStream& s) override;
  // Checks everything before the first byte goes out: more than 255 blocks or links, a link to a
  // block of no file or a pin above 255 raise the silent abort with nothing written.
  void SaveToStream(TStream& s) const override;

  TZQXBlock* AddBlock();
  // index is clamped to 0..BlockCount().
  TZQXBlock* InsertBlock(int index);
  int BlockCount() const { return int(blocks_.size()); }
  // Nil outside 0..BlockCount() - 1.
  TZQXBlock* Block(int index) const;
  // -1 when the block is not in this file.
  int IndexOfBlock(const TZQXBlock* block) const;
  // Takes the block out of the list and hands it over with its owner cleared; nil when it is not
  // in this file. Links to it are left as they are.
  std::unique_ptr<TZQXBlock> RemoveBlock(TZQXBlock* block);

  TZQXLink* AddLink();
  TZQXLink* InsertLink(int index);
  int LinkCount() const { return int(links_.size()); }
  TZQXLink* Link(int index) const;
  int IndexOfLink(const TZQXLink* link) const;
  std::unique_ptr<TZQXLink> RemoveLink(TZQXLink* link);

private:
  std::vector<std::unique_ptr<TZQXBlock>> blocks_;
  std::vector<std::unique_ptr<TZQXLink>> links_;
};

// The size of the largest file the format holds: seven full texts and header bytes, 255 blocks of
// ten full texts, 255 links. Bytes after the last link are never read.
constexpr int64_t ZqxMaxFileBytes =
    1 + 6 * 256 + 4 + int64_t(ZqxMaxCount) * (2 + TZQXBlock::MaxTexts * 256) + 1 + ZqxMaxCount * 4;

} // namespace tsx
