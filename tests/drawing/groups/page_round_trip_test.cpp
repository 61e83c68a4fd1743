// A page holding every kind of this module (a polygon, a text shape, a picture, and a group of a
// polygon and a picture) is written, read back and written again to the same bytes.
#include "drawing/groups/group_test_support.h"
#include "drawing/shapes/picture_obj.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "drawing/shapes/text_shape_obj.h"

#include <gtest/gtest.h>

#include <QImage>

namespace tsx {
namespace {

// Builds a page through the document, stores it, reads the bytes into a new page and stores that
// one too, so data the read drops or alters shows as a byte difference without the format being
// spelled out. Polygon() and Picture() make the parts used both directly on the page and inside
// the group, and PageBytes() does the storing for both sides of the comparison. Type checks
// between the two passes name the object that came back as the wrong class.
std::unique_ptr<TAfxPolygonObj> Polygon(TPoint at)
{
  auto p = std::make_unique<TAfxPolygonObj>();
  p->CreatePolygon(at, {at.x + 300, at.y});
  p->AddNode({at.x + 150, at.y + 200});
  p->UpdateBoundsFromNodes();
  p->SetClosed(true);
  return p;
}

std::unique_ptr<TStdPictureObj> Picture()
{
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::blue);
  return CreatePictureFromBitmap(image);
}

// Each call has its own stream and streaming scope, and the scope has ended before the bytes are
// taken.
Bytes PageBytes(TAfxDocumentPage& page)
{
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    page.Store(s);
  }
  return s.Bytes();
}

TEST(PageRoundTrip, EveryKindOfTheModuleReadsBackToTheSameBytes)
{
  TDocFixture f;
  RegisterShapesForTest();
  RegisterGroupsForTest();
  f.doc->AddObjectToPage(&f.page(), Polygon({100, 100}));
  auto shape = std::make_unique<TAfxPolyPolygonObj>();
  shape->CreateTextShape({0, 0}, {0, 0});
  // The size given here has to match the three points added next; the bounds follow once all are
  // in.
  shape->AddPolygonSize(3);
  for (TPoint p : {TPoint{500, 500}, TPoint{700, 500}, TPoint{600, 650}})
    shape->AddPoint(p);
  shape->UpdateBoundsFromPoints();
  f.doc->AddObjectToPage(&f.page(), std::move(shape));
  f.doc->AddObjectToPage(&f.page(), Picture());
  auto group = MakeGroup({1000, 1000, 1400, 1300});
  auto member = Polygon({0, 0});
  group->AppendChild(std::move(member));
  auto picture = Picture();
  // Ten times the 3 by 2 pixels, starting at (300, 200), where the polygon's box ends.
  picture->Bounds = {300, 200, 330, 220};
  group->AppendChild(std::move(picture));
  group->UpdateFromChildren();
  f.doc->AddObjectToPage(&f.page(), std::move(group));

  const Bytes first = PageBytes(f.page());
  TMemoryStream s(first);
  auto page = ReadRootObject<TAfxDocumentPage>(s);
  ASSERT_EQ(page->Objects.size(), 4u);
  EXPECT_NE(dynamic_cast<TAfxPolygonObj*>(page->Objects[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TAfxPolyPolygonObj*>(page->Objects[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<TStdPictureObj*>(page->Objects[2].get()), nullptr);
  auto* back = dynamic_cast<TAfxGroupObj*>(page->Objects[3].get());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Children.size(), 2u);
  EXPECT_NE(dynamic_cast<TStdPictureObj*>(back->Children[1].get()), nullptr);
  EXPECT_EQ(PageBytes(*page), first);
}

} // namespace
} // namespace tsx
