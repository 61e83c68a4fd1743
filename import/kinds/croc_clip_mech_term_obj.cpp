/*
 * Moves the archive through one mechanical terminal record in stored order, where the word counts
 * and version gates must match the record for whatever follows to be read from the right place.
 */
#include "import/kinds/croc_clip_mech_term_obj.h"
#include "import/archive/croc_clip_archive.h"

namespace tsx {

void TCrocClipMechTermObj::ReadFromArchive(TCrocClipArchive& ar)
{
  SkipWords(ar, 22);
  ReadBounds(ar);
  SkipWords(ar, 3);
  SkipWordsFrom(ar, ArchiveV2000, 4);
  SkipWords(ar, 10);
  SkipWordsFrom(ar, ArchiveV4, 1);
  SkipWordsFrom(ar, ArchiveV400, 1);
  SkipWordsFrom(ar, ArchiveV2000, 2);
  SkipWordsFrom(ar, ArchiveV2082, 4);
  SkipWordsFrom(ar, ArchiveV20B0, 2);
}

} // namespace tsx
