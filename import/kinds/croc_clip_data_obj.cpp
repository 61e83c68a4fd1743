/*
 * Reads a terminal's record by keeping its bounds and stepping over the other words, so that
 * EndPoint can later hand out two opposite corners as its ends.
 */
#include "import/kinds/croc_clip_data_obj.h"
#include "import/archive/croc_clip_archive.h"

namespace tsx {

TPoint TCrocClipBaseDataObj::EndPoint(int which) const
{
  return which == 0 ? TPoint(Bounds.left, Bounds.top) : TPoint(Bounds.right, Bounds.bottom);
}

void TCrocClipTerminalObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadWord(ar);
  ReadBounds(ar);
  // The skips follow record order; a wrong count would misplace every later read.
  SkipWordsFrom(ar, ArchiveV3, 1);
  SkipWords(ar, 2);
  SkipWordsFrom(ar, ArchiveV2000, 4);
  SkipWords(ar, 9);
  SkipWordsFrom(ar, ArchiveV3, 1);
  SkipWordsFrom(ar, ArchiveV4, 1);
  SkipWordsFrom(ar, ArchiveV400, 1);
  SkipWordsFrom(ar, ArchiveV2000, 2);
  SkipWordsFrom(ar, ArchiveV20B0, 2);
  SkipWordsFrom(ar, ArchiveV2082, 4);
}

} // namespace tsx
