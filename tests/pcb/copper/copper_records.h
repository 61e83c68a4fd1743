#pragma once
// Writing and reading the pad, via and board outline records the way a document does: one
// object reference at the start of a stream, inside its own streaming bracket.
#include "framework/document/document.h"
#include "framework/stream/persistent.h"
#include "pcb/copper/pad_classes.h"
#include "platform/byte_stream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tsx {

using Bytes = std::vector<uint8_t>;

inline void RegisterCopperClassesOnce()
{
  static const bool done = (InitDocumentModule(), RegisterPadClasses(), true);
  (void)done;
}

inline Bytes RecordBytes(const TAfxPersistent& obj)
{
  TMemoryStream s;
  TObjectStreamingScope scope;
  WriteStreamObject(s, &obj);
  return s.Bytes();
}

// Throws what the record's reader throws.
template <class T> std::unique_ptr<T> ReadRecord(const Bytes& bytes)
{
  TMemoryStream s(bytes);
  TObjectStreamingScope scope;
  return ReadOwnedStreamObject<T>(s);
}

// The clipboard form: no reference, no header.
inline Bytes CopyBytes(TAfxDocumentObj& obj)
{
  TMemoryStream s;
  obj.StoreCopy(s);
  return s.Bytes();
}

template <class T> std::unique_ptr<T> ReadCopy(const Bytes& bytes)
{
  TMemoryStream s(bytes);
  auto obj = std::make_unique<T>();
  obj->LoadCopy(s);
  return obj;
}

} // namespace tsx
