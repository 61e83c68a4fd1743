#pragma once
// The base of every object read from a circuit archive, with the primitive readers every record
// is made of, and the class descriptor through which the reader creates the objects of a kind.
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tsx {

class TCrocClipArchive;

class TCrocClipBaseObj
{
public:
  virtual ~TCrocClipBaseObj() = default;

  uint8_t IsClassEntry = 0; // 1 for the load-table entry of a class record
  uint16_t KindId = 0;      // the class id, 1..CrocClipClassCount
  uint16_t Schema = 0;      // the schema number of the class record
  TRect Bounds;             // in circuit units; a wire's or terminal's two end points

  // Reads the object's own record; the base reads nothing.
  virtual void ReadFromArchive(TCrocClipArchive& ar) {}

  // The primitives of every record. Each is bounded by the file: a read past its end, or a
  // negative skip, fails the read as Malformed.
  static uint8_t ReadByte(TCrocClipArchive& ar);
  static int16_t ReadWord(TCrocClipArchive& ar);
  // Four words: left, top, right, bottom.
  static TRect ReadRect(TCrocClipArchive& ar);
  void ReadBounds(TCrocClipArchive& ar);
  // A length byte, or 0xFF and a 16-bit length, then the characters; keeps the first 255.
  static std::string ReadString(TCrocClipArchive& ar);
  static void SkipBytes(TCrocClipArchive& ar, int16_t n);
  static void SkipWords(TCrocClipArchive& ar, int16_t n);
};

// A part kind as a class: how the reader makes its objects. The kinds' class-level operations
// build on this.
class TCrocClipClass
{
public:
  virtual ~TCrocClipClass() = default;
  // An object of the kind, zero-filled, to read its record into.
  virtual std::unique_ptr<TCrocClipBaseObj> Create() const = 0;
  // The load-table entry that stands for a class record of the kind.
  virtual std::unique_ptr<TCrocClipBaseObj> CreateClassEntry() const = 0;
};

template <class T> class TCrocClipClassOf : public TCrocClipClass
{
public:
  std::unique_ptr<TCrocClipBaseObj> Create() const override { return std::make_unique<T>(); }
  std::unique_ptr<TCrocClipBaseObj> CreateClassEntry() const override
  {
    auto entry = std::make_unique<T>();
    entry->IsClassEntry = 1;
    return entry;
  }
};

} // namespace tsx
