#pragma once
// One connection of an exchange file, from a pin of one block to a pin of another. The file
// stores the blocks by their index in the owner file's block list.
#include "import/exchange/zqx_object.h"

#include <cstdint>

namespace tsx {

class TZQXBlock;
class TZQXFile;

class TZQXLink : public TZQXObject
{
public:
  TZQXBlock* FromBlock = nullptr; // links to blocks of the owner file
  int16_t FromPin = 0;            // 1..32
  TZQXFile* Owner = nullptr;
  TZQXBlock* ToBlock = nullptr;
  int16_t ToPin = 0;

  // A block index that is not below the owner's block count makes the file invalid.
  void LoadFromStream(TStream& s) override;
  // Raises the silent abort for a block that is not in the owner file or a pin above 255.
  void SaveToStream(TStream& s) const override;
};

} // namespace tsx
