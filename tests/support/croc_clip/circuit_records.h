#pragma once
// The records of a circuit archive, each written field by field at the writer's version: the
// framing records, terminals, wires and crossovers, the nested value objects, and the header
// every component record holds. Each answers the index of the object it wrote.
#include "support/croc_clip/archive_writer.h"

#include <functional>
#include <string>
#include <vector>

namespace tsx {

// "CTerminal": its two end points in its rectangle.
int WriteTerminal(TCrocClipArchiveWriter& w, const TRect& ends);
// "CValue", and the value text it carries.
int WriteValue(TCrocClipArchiveWriter& w, const TRect& bounds, const std::string& text);
// "CToggle", a switch's lever.
int WriteToggle(TCrocClipArchiveWriter& w, const TRect& bounds);
// "CDummyValue", a transistor's gain.
int WriteDummyValue(TCrocClipArchiveWriter& w, const TRect& bounds, const std::string& text);
// "CCrossOver".
int WriteCrossOver(TCrocClipArchiveWriter& w, const TRect& bounds);
// "CWire": its crossovers (each given as a writer of a new one or a back reference), its ends.
int WriteWire(TCrocClipArchiveWriter& w, const std::vector<std::function<void()>>& crossOvers,
              TPoint from, TPoint to);
// The component header: terminals (new objects, answered in order), the bounds, the rotation.
std::vector<int> WriteComponentHeader(TCrocClipArchiveWriter& w,
                                      const std::vector<TRect>& terminals, const TRect& bounds,
                                      uint8_t rotation);
// "CPart": one writer per item, each writing an object reference.
int WritePartList(TCrocClipArchiveWriter& w, const std::vector<std::function<void()>>& items);
// "CSerializeHack": the five reserved words and the version word.
int WriteSerializeHack(TCrocClipArchiveWriter& w, uint16_t versionWord);

} // namespace tsx
