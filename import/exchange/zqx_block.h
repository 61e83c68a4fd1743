#pragma once
// One system block of an exchange file: its kind and parameter texts, and what the import
// records for it (the symbols its part brought in, where its pins landed).
#include "import/exchange/zqx_object.h"
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

class TAfxSymbolObj;
class TZQXFile;

class TZQXBlock : public TZQXObject
{
public:
  static constexpr int MaxTexts = 10;
  static constexpr int PinCount = 32;

  uint8_t Kind = 0;          // 1..57; 0 is an empty block the import ignores
  TZQXFile* Owner = nullptr; // a link, set while the block is in a file
  int16_t TextCount = 0;     // 0..MaxTexts
  std::array<std::string, MaxTexts> Texts;

  // Text i (0-based); empty outside 0..MaxTexts - 1.
  std::string Text(int i) const;
  // Pin i (0-based) of the placed part; the origin, or no change, outside 0..PinCount - 1.
  TPoint PinPosition(int i) const;
  void SetPinPosition(int i, TPoint p);

  // Links into a document; the block never owns them.
  void AddSymbol(TAfxSymbolObj* symbol) { symbols_.push_back(symbol); }
  int SymbolCount() const { return int(symbols_.size()); }
  TAfxSymbolObj* Symbol(int i) const;

  // A text count above MaxTexts makes the file invalid: no file the format's writer makes has one.
  void LoadFromStream(TStream& s) override;
  void SaveToStream(TStream& s) const override;

private:
  std::array<TPoint, PinCount> pinPositions_{};
  std::vector<TAfxSymbolObj*> symbols_;
};

} // namespace tsx
