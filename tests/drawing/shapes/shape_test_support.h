#pragma once
// What the shape tests share: the shape classes registered as at start-up, a record stored on
// its own, read back, and byte lists joined.
#include "drawing/shapes/shape_classes.h"
#include "drawing/shapes/shape_defaults.h"
#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace tsx {

using Bytes = std::vector<uint8_t>;

inline void RegisterShapesForTest()
{
  RegisterTestClasses();
  RegisterShapeClasses();
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
  Bytes out;
  for (const Bytes& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The record as Store writes it at the start of a stream.
inline Bytes StoredRecord(TAfxDocumentObj& o)
{
  RegisterShapesForTest();
  TMemoryStream s;
  TObjectStreamingScope scope;
  o.Store(s);
  return s.Bytes();
}

// Reads a record written at the start of a stream into a new object of the class; the class id
// is read by whoever makes the object, as the object reader does.
template <class T> std::unique_ptr<T> LoadedRecord(const Bytes& bytes)
{
  RegisterShapesForTest();
  TMemoryStream s(bytes);
  TObjectStreamingScope scope;
  s.SetPosition(2);
  auto o = std::make_unique<T>();
  o->Load(s);
  EXPECT_EQ(s.Position(), int64_t(bytes.size())) << "the whole record is read";
  return o;
}

// Every shortened form of the record fails to load.
template <class T> void ExpectShortRecordsRefused(const Bytes& full, size_t from)
{
  for (size_t n = from; n < full.size(); ++n) {
    SCOPED_TRACE("cut at " + std::to_string(n));
    TMemoryStream s(Bytes(full.begin(), full.begin() + long(n)));
    TObjectStreamingScope scope;
    s.SetPosition(2);
    T back;
    EXPECT_THROW(back.Load(s), std::exception);
  }
}

} // namespace tsx
