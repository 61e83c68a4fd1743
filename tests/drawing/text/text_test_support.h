#pragma once
// What the text tests share: the text class registered as at start-up, the default style and
// fill as built in, and a record stored on its own and read back.
#include "drawing/shapes/shape_defaults.h"
#include "drawing/text/text_classes.h"
#include "drawing/text/text_obj.h"
#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tsx {

using TextBytes = std::vector<uint8_t>;

inline void RegisterTextsForTest()
{
  RegisterTestClasses();
  RegisterTextClasses();
  ResetShapeDefaults();
}

// The record as Store (or StoreCopy) writes it at the start of a stream.
inline TextBytes StoredText(TAfxTextObj& o, bool copyForm = false)
{
  TMemoryStream s;
  TObjectStreamingScope scope;
  if (copyForm)
    o.StoreCopy(s);
  else
    o.Store(s);
  return s.Bytes();
}

// Reads a record into a new text; the file form starts after its class identifier.
inline std::unique_ptr<TAfxTextObj> LoadedText(const TextBytes& bytes, bool copyForm = false)
{
  TMemoryStream s(bytes);
  TObjectStreamingScope scope;
  auto o = std::make_unique<TAfxTextObj>();
  if (copyForm) {
    o->LoadCopy(s);
  } else {
    s.SetPosition(2);
    o->Load(s);
  }
  EXPECT_EQ(s.Position(), int64_t(bytes.size())) << "the whole record is read";
  return o;
}

} // namespace tsx
