/*
 * Reads two side records in stored order, keeping the text of the first and stepping over the
 * words that only newer archives hold.
 */
#include "import/kinds/croc_clip_side_records.h"
#include "import/archive/croc_clip_archive.h"

namespace tsx {

void TCrocClipTextCallsParentObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadWord(ar);
  ReadBounds(ar);
  // Without the version gate, an archive older than version 3 would lose the start of its string
  // here.
  SkipWordsFrom(ar, ArchiveV3, 1);
  Text = ReadString(ar);
  SkipWords(ar, 3);
}

void TCrocClipWaterLevelObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadWord(ar);
  ReadBounds(ar);
  SkipWords(ar, 3);
  SkipWordsFrom(ar, ArchiveV2000, 4);
  SkipWordsFrom(ar, ArchiveV4, 2);
  SkipWordsFrom(ar, ArchiveV400, 1);
  SkipWordsFrom(ar, ArchiveV2082, 4);
}

} // namespace tsx
