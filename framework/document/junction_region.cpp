/*
 * Collects the places where junctions must be looked at again, and falls back to the whole page
 * when the lists grow too long.
 */
#include "framework/document/junction_region.h"

#include "framework/document/document.h"

namespace tsx {

namespace {

constexpr size_t MaxMarks = 256;

void Widen(TAfxDocument& doc, const TRect* was, const TAfxDocumentObj* changed)
{
  TJunctionRegion& region = doc.JunctionRegion;
  // The whole page already covers any further mark, so the lists stay empty.
  if (region.WholePage) return;
  if (was) region.Rects.push_back(*was);
  if (changed) region.Objects.push_back(changed);
  // A 257th entry in either list sets WholePage and empties both.
  if (region.Rects.size() > MaxMarks || region.Objects.size() > MaxMarks) ForgetJunctionRegion(doc);
}

} // namespace

void MarkJunctionsOutOfDate(TAfxDocument& doc)
{
  doc.JunctionsOutOfDate = true;
  ForgetJunctionRegion(doc);
}

void MarkJunctionsOutOfDate(TAfxDocument& doc, const TRect* was, const TAfxDocumentObj* changed)
{
  doc.JunctionsOutOfDate = true;
  Widen(doc, was, changed);
}

void NoteObjectForJunctions(TAfxDocument& doc, const TAfxDocumentObj& added)
{
  Widen(doc, nullptr, &added);
}

void ForgetJunctionRegion(TAfxDocument& doc)
{
  TJunctionRegion& region = doc.JunctionRegion;
  region.WholePage = true;
  region.Rects.clear();
  region.Objects.clear();
}

} // namespace tsx
