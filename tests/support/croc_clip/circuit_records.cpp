/*
 * Each record writer takes its index from NewObject, puts out the fields that w.Version calls for,
 * and returns that index. WriteComponentHeader writes no tag of its own, so the caller starts the
 * component's object first. Nested objects are written inside their owner's record through
 * callbacks or WriteTerminal, and so take later indices than an owner already begun.
 */
#include "support/croc_clip/circuit_records.h"

namespace tsx {

namespace {
// A text the reader reads and drops.
const std::string DroppedText = "unused";
constexpr int HackReservedWords = 5;

// W R: a word, then the rectangle.
void Head(TCrocClipArchiveWriter& w, const TRect& bounds)
{
  w.Words(1);
  w.Rect(bounds);
}
} // namespace

int WriteTerminal(TCrocClipArchiveWriter& w, const TRect& ends)
{
  const int index = w.NewObject("CTerminal");
  Head(w, ends);
  // Below all the thresholds 2 + 9 = 11 filler words follow the rectangle; at or above all of
  // them, 27.
  w.WordsFrom(ArchiveV3, 1);
  w.Words(2);
  w.WordsFrom(ArchiveV2000, 4);
  w.Words(9);
  w.WordsFrom(ArchiveV3, 1);
  w.WordsFrom(ArchiveV4, 1);
  w.WordsFrom(ArchiveV400, 1);
  w.WordsFrom(ArchiveV2000, 2);
  w.WordsFrom(ArchiveV20B0, 2);
  w.WordsFrom(ArchiveV2082, 4);
  return index;
}

int WriteValue(TCrocClipArchiveWriter& w, const TRect& bounds, const std::string& text)
{
  const int index = w.NewObject("CValue");
  Head(w, bounds);
  w.WordsFrom(ArchiveV3, 1);
  w.WordsFrom(ArchiveV4, 1);
  // The text moves with the version, and below ArchiveV4 there is no second string after it.
  if (!w.From(ArchiveV4)) {
    w.String(text);
    w.Words(12);
  } else if (!w.From(ArchiveV400)) {
    w.String(text);
    w.Words(11);
    w.Bytes(1);
    w.String(DroppedText);
    w.Words(1);
  } else {
    w.Words(1);
    w.WordsFrom(ArchiveV2000, 4);
    w.Words(6);
    w.Bytes(2);
    w.String(text);
    w.Bytes(77);
    w.WordsFrom(ArchiveV2000, 2);
    w.String(DroppedText);
    w.Words(1);
    w.WordsFrom(ArchiveV2082, 4);
  }
  return index;
}

int WriteToggle(TCrocClipArchiveWriter& w, const TRect& bounds)
{
  const int index = w.NewObject("CToggle");
  Head(w, bounds);
  w.WordsFrom(ArchiveV3, 1);
  w.Words(2);
  w.WordsFrom(ArchiveV2000, 4);
  w.WordsFrom(ArchiveV4, 2);
  w.WordsFrom(ArchiveV400, 1);
  w.WordsFrom(ArchiveV2082, 4);
  return index;
}

int WriteDummyValue(TCrocClipArchiveWriter& w, const TRect& bounds, const std::string& text)
{
  const int index = w.NewObject("CDummyValue");
  Head(w, bounds);
  // Unlike WriteValue, the second string is present at every version here.
  if (!w.From(ArchiveV400)) {
    w.Words(2);
    w.String(text);
    w.Words(11);
    w.Bytes(1);
    w.String(DroppedText);
    w.Words(1);
  } else {
    w.Words(3);
    w.WordsFrom(ArchiveV2000, 4);
    w.Words(7);
    w.String(text);
    w.Bytes(77);
    w.WordsFrom(ArchiveV2000, 2);
    w.String(DroppedText);
    w.Words(1);
    w.WordsFrom(ArchiveV2082, 4);
  }
  return index;
}

int WriteCrossOver(TCrocClipArchiveWriter& w, const TRect& bounds)
{
  const int index = w.NewObject("CCrossOver");
  Head(w, bounds);
  w.WordsFrom(ArchiveV3, 2);
  w.WordsFrom(ArchiveV4, 1);
  // Just these two versions have this word; WordsFrom would carry it on into later ones.
  if (w.Version == ArchiveV400 || w.Version == ArchiveV401) w.Words(1);
  w.WordsFrom(ArchiveV2000, 5);
  w.WordsFrom(ArchiveV2082, 4);
  return index;
}

int WriteWire(TCrocClipArchiveWriter& w, const std::vector<std::function<void()>>& crossOvers,
              TPoint from, TPoint to)
{
  const int index = w.NewObject("CWire");
  // The wire is numbered already: on a fresh writer it is 2, and a new crossover in it is 4, after
  // its class entry 3. Each callback must write one object or reference, as the nil below ends the
  // list.
  for (const auto& crossOver : crossOvers)
    crossOver();
  w.Nil();
  w.Rect(TRect(from, to));
  w.WordsFrom(ArchiveV3, 1);
  w.Words(1);
  if (w.From(ArchiveV3)) {
    w.Words(1);
    w.WordsFrom(ArchiveV2000, 4);
    w.Words(1);
  }
  w.WordsFrom(ArchiveV400, 1);
  w.WordsFrom(ArchiveV2000, 1);
  return index;
}

std::vector<int> WriteComponentHeader(TCrocClipArchiveWriter& w,
                                      const std::vector<TRect>& terminals, const TRect& bounds,
                                      uint8_t rotation)
{
  std::vector<int> written;
  // Neither a count nor a nil follows the terminals, so the bytes don't mark where they end.
  for (const TRect& ends : terminals)
    written.push_back(WriteTerminal(w, ends));
  w.Words(1);
  w.Rect(bounds);
  w.WordsFrom(ArchiveV3, 1);
  // Below ArchiveV4 the rotation is not written at all.
  if (w.From(ArchiveV4)) {
    w.Word(rotation); // the first of four orientation words
    w.Words(3);
    w.WordsFrom(ArchiveV2000, 4);
    w.Words(2);
    w.WordsFrom(ArchiveV400, 1);
  }
  w.Words(4);
  return written;
}

int WritePartList(TCrocClipArchiveWriter& w, const std::vector<std::function<void()>>& items)
{
  const int index = w.NewObject("CPart");
  for (const auto& item : items) {
    item();
    // These bytes follow each item but not the nil: two items give 16 here, besides the 8 that
    // close the record.
    if (w.From(ArchiveV2000)) w.Bytes(8);
  }
  w.Nil();
  w.Words(4);
  w.WordsFrom(ArchiveV3, 1);
  w.WordsFrom(ArchiveV4, 1);
  w.WordsFrom(ArchiveV400, 1);
  if (w.From(ArchiveV2000)) w.Bytes(8);
  return index;
}

int WriteSerializeHack(TCrocClipArchiveWriter& w, uint16_t versionWord)
{
  const int index = w.NewObject("CSerializeHack");
  for (int i = 0; i < HackReservedWords; ++i)
    w.Word(0);
  // w.Version stays as it was; a caller wanting later fields at another version sets it itself.
  w.Word(versionWord);
  return index;
}

} // namespace tsx
