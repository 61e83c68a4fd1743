/*
 * Checks where the reference point of a dragged library page lies: at the centre of the box around
 * its objects, moved by the offset a hook gives. TOffsetHook returns a set offset and keeps the
 * arguments it was called with, and an empty page must give the origin without asking it.
 */
#include "library/drag/library_drag.h"

#include "framework/app/afx_hook.h"
#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Answers an insert offset and writes down what it was asked.
class TOffsetHook : public TAfxHook
{
public:
  TPoint offset;
  int document = -2;
  TPoint topLeft, bottomRight, centre;
  TPoint GetInsertOffset(int32_t a, int32_t b, int32_t c, int32_t d) override
  {
    document = a;
    topLeft = UnpackPoint(b);
    bottomRight = UnpackPoint(c);
    centre = UnpackPoint(d);
    return offset;
  }
};

} // namespace

TEST(LibraryDrag, TheReferencePointIsTheObjectsCentrePlusTheHooksOffset)
{
  // The centre is the corner plus half the extent: x from -300 to 101 gives 401 / 2 = 200 and so
  // -100; from -5 to 0 gives 5 / 2 = 2 and so -3, not -2.
  const struct
  {
    const char* name;
    std::vector<TRect> boxes;
    TPoint offset, reference;
  } cases[] = {
      {"one box", {{0, 0, 100, 50}}, {0, 0}, {50, 25}},
      {"the box around two", {{-300, 10, -100, 20}, {0, -40, 101, 0}}, {0, 0}, {-100, -10}},
      {"odd extents truncate toward zero", {{-5, -5, 0, 0}}, {0, 0}, {-3, -3}},
      {"the first symbol's pin on the pointer", {{0, 0, 100, 50}}, {-30, 12}, {20, 37}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TOffsetHook hook;
    hook.offset = c.offset;
    TDocFixture f;
    for (const TRect& r : c.boxes)
      f.Add<TTestBoxObj>(r);
    EXPECT_EQ(ComputeDragReference(*f.doc), c.reference);
    EXPECT_GE(hook.document, 0) << "the hook is told which document";
    EXPECT_EQ(DocState().DocumentList[size_t(hook.document)], f.doc);
  }
}

TEST(LibraryDrag, AnEmptyPageHasItsReferenceAtTheOrigin)
{
  TOffsetHook hook;
  hook.offset = {7, 7};
  TDocFixture f;
  EXPECT_EQ(ComputeDragReference(*f.doc), TPoint(0, 0));
  EXPECT_EQ(hook.document, -2) << "the hook is not asked";
}

} // namespace tsx
