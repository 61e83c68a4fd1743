#pragma once
// A byte builder for circuit archives: little-endian words, counted strings, object tags and
// class records, written exactly as given. The circuit writer and hand-made test bytes share it.
#include "import/archive/croc_clip_archive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

class TArchiveBytes
{
public:
  std::vector<uint8_t> bytes;

  TArchiveBytes& Byte(uint8_t b)
  {
    bytes.push_back(b);
    return *this;
  }
  TArchiveBytes& Word(uint16_t w)
  {
    bytes.push_back(uint8_t(w & 0xFF));
    bytes.push_back(uint8_t(w >> 8));
    return *this;
  }
  TArchiveBytes& Zeros(size_t n)
  {
    bytes.insert(bytes.end(), n, 0);
    return *this;
  }
  TArchiveBytes& Fill(size_t n, uint8_t b)
  {
    bytes.insert(bytes.end(), n, b);
    return *this;
  }
  TArchiveBytes& Chars(const std::string& s)
  {
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // A new-class record and the tag before it; the object's own record follows.
  TArchiveBytes& NewClass(const std::string& name, uint16_t schema = 1)
  {
    return Word(ArchiveNewClassTag).Word(schema).Word(uint16_t(name.size())).Chars(name);
  }
  // A new object of the class whose entry stands at index; its record follows.
  TArchiveBytes& ClassRef(int index) { return Word(uint16_t(ArchiveClassTag + index)); }
  TArchiveBytes& ObjectRef(int index) { return Word(uint16_t(index)); }
  TArchiveBytes& Nil() { return Word(ArchiveNilTag); }
  // The short form below 255 characters, else 0xFF and a 16-bit length.
  TArchiveBytes& String(const std::string& s)
  {
    if (s.size() < 0xFF)
      Byte(uint8_t(s.size()));
    else
      Byte(0xFF).Word(uint16_t(s.size()));
    return Chars(s);
  }
  TArchiveBytes& Append(const TArchiveBytes& more)
  {
    bytes.insert(bytes.end(), more.bytes.begin(), more.bytes.end());
    return *this;
  }
  size_t Size() const { return bytes.size(); }
};

} // namespace tsx
