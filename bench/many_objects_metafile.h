#pragma once
// A metafile of many object records for the reader's and the player's benchmarks.
#include "platform/metafile_records.h"

#include <cstdint>
#include <vector>

namespace tsx {

// n pen creations that are never deleted, with an object table for all of them.
inline std::vector<uint8_t> ManyObjectsMetafile(int n)
{
  const uint32_t penWords = 8, total = uint32_t(WmfHeaderWords) + penWords * uint32_t(n) + 3;
  std::vector<uint16_t> words = {1,
                                 uint16_t(WmfHeaderWords),
                                 WmfVersion,
                                 uint16_t(total),
                                 uint16_t(total >> 16),
                                 uint16_t(n),
                                 uint16_t(penWords),
                                 0,
                                 0};
  for (int i = 0; i < n; ++i)
    words.insert(words.end(), {uint16_t(penWords), 0, wmfCreatePenIndirect, 0, 1, 0, 0, 0});
  words.insert(words.end(), {3, 0, wmfEOF});
  std::vector<uint8_t> bytes;
  for (uint16_t w : words) {
    bytes.push_back(uint8_t(w));
    bytes.push_back(uint8_t(w >> 8));
  }
  return bytes;
}

} // namespace tsx
