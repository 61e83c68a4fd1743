/*
 * Hands out indices for class entries and objects from one counter, next_, and checks an index
 * before tagging with it.
 */
#include "support/croc_clip/archive_writer.h"

#include <stdexcept>

namespace tsx {

int TCrocClipArchiveWriter::NewObject(const std::string& className, uint16_t schema)
{
  const auto found = classes_.find(className);
  if (found == classes_.end()) {
    Out.NewClass(className, schema);
    // The class entry is numbered before its first object: on a fresh writer the entry gets 1, the
    // object 2, and a second object of that class 3.
    classes_[className] = next_++;
  } else {
    // A class reference carries no schema: the reader takes the entry's.
    if (found->second > ArchiveMaxObjectTag) throw std::length_error("class entry out of reach");
    Out.ClassRef(found->second);
  }
  return next_++;
}

void TCrocClipArchiveWriter::ObjectRef(int index)
{
  // Index 0 is nil and next_ is not given out yet, so both are refused.
  if (index < 1 || index >= next_ || index > ArchiveMaxObjectTag)
    throw std::out_of_range("no object written at that index");
  Out.ObjectRef(index);
}

int TCrocClipArchiveWriter::ClassEntry(const std::string& className) const
{
  const auto found = classes_.find(className);
  return found == classes_.end() ? 0 : found->second;
}

void TCrocClipArchiveWriter::Rect(const TRect& r)
{
  Out.Word(uint16_t(r.left)).Word(uint16_t(r.top)).Word(uint16_t(r.right)).Word(uint16_t(r.bottom));
}

} // namespace tsx
