#pragma once
// Writes a circuit archive the way its reader numbers it: the first object of a class brings the
// class record and every later one refers to that class entry; each class entry and each object
// takes the next load-table index, so an object written once can be referred back to. Fields are
// written for one archive version; the fields a reader passes over are filled with a mark, so a
// reader that skips too few or too many of them loses its place at once.
#include "platform/types.h"
#include "support/croc_clip/archive_bytes.h"

#include <cstdint>
#include <map>
#include <string>

namespace tsx {

// Every byte of a field the reader passes over (a word of them reads as 0x5A5A).
constexpr uint8_t SkippedFieldByte = 0x5A;
constexpr uint16_t SkippedFieldWord = 0x5A5A;
// The schema a class record carries; only the circuit's class has one of its own.
constexpr uint16_t DefaultClassSchema = 1;

class TCrocClipArchiveWriter
{
public:
  explicit TCrocClipArchiveWriter(uint16_t version) : Version(version) {}

  // The version the next fields are written for; the circuit record changes it as the reader's
  // version changes.
  uint16_t Version;
  TArchiveBytes Out;

  bool From(uint16_t threshold) const { return Version >= threshold; }

  // The tag of a new object of the class: the class record the first time, then a reference to
  // that class entry. Answers the object's load-table index; its record follows.
  int NewObject(const std::string& className, uint16_t schema = DefaultClassSchema);
  // A reference back to an object (or class entry) written before.
  void ObjectRef(int index);
  void Nil() { Out.Nil(); }
  // The load-table index of the class's entry; 0 before its first object.
  int ClassEntry(const std::string& className) const;
  // Every class written so far, by name, with its entry's index.
  const std::map<std::string, int>& ClassEntries() const { return classes_; }
  // What the reader's load table counts after reading everything written so far, nil included.
  int Count() const { return next_; }

  void Word(uint16_t w) { Out.Word(w); }
  void Rect(const TRect& r);
  void String(const std::string& s) { Out.String(s); }
  // W, Sn, Bn: fields a reader reads and drops.
  void Words(int n) { Out.Fill(size_t(2 * n), SkippedFieldByte); }
  void Bytes(int n) { Out.Fill(size_t(n), SkippedFieldByte); }
  // [v >= threshold: Sn].
  void WordsFrom(uint16_t threshold, int n)
  {
    if (From(threshold)) Words(n);
  }

private:
  std::map<std::string, int> classes_;
  int next_ = 1; // index 0 is nil
};

} // namespace tsx
