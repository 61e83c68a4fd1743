// What the program makes, it reads back: documents of tracks, wires, polygons, text shapes and
// groups scaled, squeezed, stretched, turned and pushed to the page's edges are saved, reopened
// and saved again to the same bytes, their lines where they were drawn and no frame larger than
// a record holds. A record whose frame is larger than that is refused.
#include "circuit/wire_fixture.h"

#include "drawing/groups/group_classes.h"
#include "drawing/groups/group_obj.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/relative_frame.h"
#include "drawing/shapes/shape_classes.h"
#include "drawing/shapes/text_shape_obj.h"
#include "framework/document/document.h"
#include "pcb/copper/pcb_units.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace tsx {
namespace {

using Bytes = std::vector<uint8_t>;

// Gives no bytes when the file cannot be opened, the same as for an empty file.
Bytes FileBytes(const std::string& path)
{
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return Bytes(data.begin(), data.end());
}

// The width is set by hand, so the drawing width has to be worked out from it again; the bounds
// are recalculated last, once both are in place.
std::unique_ptr<TPCBTrackObj> Track(TPoint a, TPoint b)
{
  auto t = CreateTrackBetween(a, b);
  t->Width = 20;
  t->DrawingWidth = ThouToWidthUnits(t->Width);
  t->RecalcBounds(nullptr, true, 0);
  return t;
}

// The first two corners come with CreatePolygon and the third is added, so the bounds must be
// taken from the nodes afterwards to cover all three.
std::unique_ptr<TAfxPolygonObj> Triangle(TPoint a, TPoint b, TPoint c)
{
  auto p = std::make_unique<TAfxPolygonObj>();
  p->CreatePolygon(a, b);
  p->AddNode(c);
  p->UpdateBoundsFromNodes();
  p->SetClosed(true);
  return p;
}

// Starts as an empty frame at the first point. The outline's size of 3 is announced before the
// three points that fill it, and the bounds are taken once they are all in.
std::unique_ptr<TAfxPolyPolygonObj> Shape(TPoint a, TPoint b, TPoint c)
{
  auto s = std::make_unique<TAfxPolyPolygonObj>();
  s->CreateTextShape(a, a);
  s->AddPolygonSize(3);
  for (TPoint p : {a, b, c})
    s->AddPoint(p);
  s->UpdateBoundsFromPoints();
  return s;
}

// The objects grouped as the Group command leaves them: a frame of their bounds, each relative.
std::unique_ptr<TAfxGroupObj> Grouped(std::vector<std::unique_ptr<TAfxDocumentObj>> members)
{
  // Needs at least one member. Starting from the first member's bounds, and not from an empty
  // rectangle, keeps the origin out of the frame when all members lie away from it.
  TRect frame = members.front()->Bounds;
  for (auto& m : members)
    frame = {std::min(frame.left, m->Bounds.left), std::min(frame.top, m->Bounds.top),
             std::max(frame.right, m->Bounds.right), std::max(frame.bottom, m->Bounds.bottom)};
  auto g = std::make_unique<TAfxGroupObj>();
  g->CreateRect(frame);
  for (auto& m : members) {
    // Members count from the frame's top left corner: in a frame starting at (100, 100), a member
    // at (100, 200) moves to (0, 100). This is done before the member is handed over, as m is
    // empty after the move.
    m->Bounds = OffsetRect(m->Bounds, -frame.left, -frame.top);
    g->AppendChild(std::move(m));
  }
  g->UpdateFromChildren();
  return g;
}

// A flat track, a straight wire and a triangle, grouped.
std::unique_ptr<TAfxGroupObj> Mixed(TPoint at)
{
  // The track runs level and the wire upright, so each has a direction without extent, where
  // scaling by the old size would divide by zero.
  std::vector<std::unique_ptr<TAfxDocumentObj>> members;
  members.push_back(Track({at.x, at.y}, {at.x + 900, at.y}));
  members.push_back(MakeWire({{at.x, at.y + 100}, {at.x, at.y + 700}}));
  members.push_back(
      Triangle({at.x + 100, at.y + 100}, {at.x + 500, at.y + 150}, {at.x + 300, at.y + 600}));
  return Grouped(std::move(members));
}

// Every object of the page, members too, with the rectangle it lies at.
void ForEachPlaced(TAfxDocumentPage& page,
                   const std::function<void(TAfxDocumentObj&, const TRect&)>& f)
{
  // Held in a std::function so that the lambda can call itself by name for groups inside groups.
  std::function<void(TAfxDocumentObj&, const TRect&)> walk = [&](TAfxDocumentObj& o,
                                                                 const TRect& at) {
    f(o, at);
    // A member's own Bounds are relative to its group. PlaceChild turns them into a page rectangle
    // from the one the group lies at, and passing that down keeps deeper levels right as well.
    if (auto* g = dynamic_cast<TAfxCustomGroupObj*>(&o))
      for (auto& c : g->Children)
        walk(*c, g->PlaceChild(*c, at));
  };
  for (auto& o : page.Objects)
    walk(*o, o->Bounds);
}

// Where the page's lines are drawn: every node of every track and wire, placed.
std::vector<TPoint> PlacedNodes(TAfxDocumentPage& page)
{
  // The points come in the order of the walk, so comparing two lists also compares the order of
  // objects and of their nodes.
  std::vector<TPoint> out;
  ForEachPlaced(page, [&](TAfxDocumentObj& o, const TRect& at) {
    if (auto* path = dynamic_cast<TNodePathObj*>(&o))
      for (int i = 0; i < path->NodeCount(); ++i)
        out.push_back(path->Path.NodeIn(at, i));
  });
  return out;
}

struct TMadeFixture : TWireFixture
{
  TMadeFixture()
  {
    RegisterShapeClasses();
    RegisterGroupClasses();
  }
  // The document owns the object; the returned pointer is for changing it while the fixture lives.
  TAfxDocumentObj* Add(std::unique_ptr<TAfxDocumentObj> o)
  {
    return doc->AddObjectToPage(&page(), std::move(o));
  }
};

TEST(MadeDocuments, ReopenAndSaveToTheSameBytesWithTheirLinesWhereTheyWere)
{
  // The largest coordinate a signed 16-bit number holds, 32767; the smallest, -32768, is written
  // out below.
  constexpr int Edge = INT16_MAX;
  struct TCase
  {
    const char* name;
    std::function<void(TMadeFixture&)> make;
  };
  const TCase cases[] = {
      {"a group shrunk to a tenth",
       [](TMadeFixture& f) {
         TAfxDocumentObj* g = f.Add(Mixed({100, 100}));
         // From 900 by 700 down to 90 by 70, where small distances inside the members have few
         // units left to be told apart.
         g->SetBounds({100, 100, 190, 170}, nullptr);
       }},
      {"a group of slanting lines stretched",
       [](TMadeFixture& f) {
         std::vector<std::unique_ptr<TAfxDocumentObj>> members;
         members.push_back(Track({100, 100}, {700, 400}));
         members.push_back(MakeWire({{100, 500}, {400, 900}, {700, 600}}));
         // The frame goes from 600 by 800 to 1233 by 477. Neither is a whole multiple, so inner
         // points have to be rounded and must round the same way after reloading.
         f.Add(Grouped(std::move(members)))->SetBounds({100, 100, 1333, 577}, nullptr);
       }},
      {"a group squeezed flat and narrow",
       [](TMadeFixture& f) {
         // The first group loses all its height and the second all its width, leaving nothing to
         // work the members' proportions out from.
         f.Add(Mixed({100, 100}))->SetBounds({100, 100, 1000, 100}, nullptr);
         f.Add(Mixed({2000, 100}))->SetBounds({2000, 100, 2000, 800}, nullptr);
       }},
      {"a group stretched beyond the largest frame",
       [](TMadeFixture& f) {
         // Each side fits in 16 bits, but the distances between them, 64000 and 60000, do not.
         f.Add(Mixed({0, 0}))->SetBounds({-32000, -30000, 32000, 30000}, nullptr);
       }},
      {"a polygon and a text shape stretched by a handle beyond the largest frame",
       [](TMadeFixture& f) {
         TAfxDocumentObj* p = f.Add(Triangle({0, 0}, {400, 50}, {200, 300}));
         p->SetBounds({-32000, 0, 400, 300}, nullptr);
         TAfxDocumentObj* s = f.Add(Shape({0, 0}, {400, 50}, {200, 300}));
         // Pulls the bottom edge down first and then the top edge up. The second step asks for a
         // height of 64000, starting from a shape that is already stretched.
         s->SetBounds({0, 0, 400, 32000}, nullptr);
         s->SetBounds({0, -32000, 400, 32000}, nullptr);
       }},
      {"a polygon, a text shape, a track and a wire drawn across the whole page",
       [](TMadeFixture& f) {
         // From corner to corner this is 65535 units, twice what a signed 16-bit size can hold.
         f.Add(Triangle({-32768, -32768}, {Edge, 0}, {0, Edge}));
         f.Add(Shape({-32768, -32768}, {Edge, 0}, {0, Edge}));
         f.Add(Track({-32768, -32768}, {Edge, Edge}));
         f.Add(MakeWire({{-32768, 0}, {Edge, 0}, {Edge, Edge}}));
       }},
      {"groups turned and mirrored, one inside another",
       [](TMadeFixture& f) {
         TAfxDocumentObj* g = f.Add(Mixed({100, 100}));
         g->RotateLeft();
         g->Flip(true, false);
         std::vector<std::unique_ptr<TAfxDocumentObj>> outer;
         outer.push_back(Mixed({3000, 100}));
         // Turned before Grouped reads its bounds, so that the outer frame is built round the
         // turned group. The outer group is turned afterwards, which puts one turn on top of
         // another.
         outer.back()->RotateRight();
         outer.push_back(Triangle({3000, 2000}, {3500, 2100}, {3200, 2600}));
         TAfxDocumentObj* o = f.Add(Grouped(std::move(outer)));
         o->Rotate180();
         // Keeps the top left corner and squeezes the turned group to 333 by 77.
         o->SetBounds({o->Bounds.left, o->Bounds.top, o->Bounds.left + 333, o->Bounds.top + 77},
                      nullptr);
       }},
      {"objects pushed against the page's edges",
       [](TMadeFixture& f) {
         // The right and bottom of 33000 lie past 32767, while the left and top are still on the
         // page.
         f.Add(Mixed({100, 100}))->SetBounds({32000, 32000, 33000, 33000}, nullptr);
         f.Add(Track({100, 100}, {900, 100}))->SetBounds({Edge, Edge, Edge + 800, Edge}, nullptr);
         f.Add(MakeWire({{100, 100}, {100, 900}}))
             ->SetBounds({-40000, -40000, -39000, -39000}, nullptr);
         f.Add(Triangle({0, 0}, {400, 50}, {200, 300}))->SetBounds({Edge, 0, Edge, 300}, nullptr);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new document for each case, so that no object of an earlier case is saved with it.
    TMadeFixture f;
    c.make(f);
    ForEachPlaced(f.page(), [](TAfxDocumentObj& o, const TRect&) {
      EXPECT_TRUE(FitsFrame(o.Bounds)) << o.GetKindName() << " reaches a frame of "
                                       << o.Bounds.Width() << " x " << o.Bounds.Height();
    });
    // Taken after the objects were made to fit, so the reopened file is compared with where the
    // lines ended up and not with the bounds that were asked for.
    const std::vector<TPoint> drawn = PlacedNodes(f.page());
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("made.zqz").toStdString();
    const std::string again = QDir(dir.path()).filePath("again.zqz").toStdString();
    f.doc->SaveToFile(path, "", true, 0, false);
    // Catches a message that loading would otherwise show, so that it can be checked for.
    TMessageRecorder messages;
    std::unique_ptr<TAfxDocument> back;
    EXPECT_NO_THROW(back.reset(TAfxDocument::LoadFromFile(path, {})));
    // front() is safe on this line because the streamed text is evaluated only when the check
    // fails, which is when there is a message.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    EXPECT_NE(back, nullptr) << "the saved file opens";
    // Goes on to the next case, since the checks below need the reopened document.
    if (!back) continue;
    back->SaveToFile(again, "", true, 0, false);
    EXPECT_EQ(FileBytes(again), FileBytes(path)) << "and saves to the same bytes";
    EXPECT_EQ(PlacedNodes(*back->FirstPage()), drawn) << "its lines lie where they were drawn";
  }
}

TEST(MadeDocuments, ARecordWhoseFrameIsLargerThanARecordHoldsIsRefused)
{
  TMadeFixture f;
  struct TCase
  {
    const char* name;
    std::function<std::unique_ptr<TAfxDocumentObj>()> make;
  };
  const TCase cases[] = {
      {"polygon",
       [] {
         return Triangle({0, 0}, {400, 50}, {200, 300});
       }},
      {"text shape", [] { return Shape({0, 0}, {400, 50}, {200, 300}); }},
      {"group", [] { return Mixed({0, 0}); }},
      {"track", [] { return Track({0, 0}, {400, 300}); }},
  };
  // The first two frames are 32768 wide or high, the third 32767, which is the largest signed
  // 16-bit number: one unit apart across the limit.
  for (const TCase& c : cases)
    for (const TRect& frame : {TRect{-16384, 0, 16384, 300}, TRect{0, -16384, 400, 16384},
                               TRect{-16384, 0, 16383, 300}}) {
      SCOPED_TRACE(testing::Message()
                   << c.name << " of " << frame.Width() << " x " << frame.Height());
      std::unique_ptr<TAfxDocumentObj> o = c.make();
      // As a file of an earlier version holds it: the record's bounds follow its class word.
      Bytes record = WrittenBytes([&](TStream& s) { o->Store(s); });
      const int16_t sides[] = {int16_t(frame.left), int16_t(frame.top), int16_t(frame.right),
                               int16_t(frame.bottom)};
      // Writes the four sides over bytes 2 to 9, low byte first. For -16384, which is C000 in hex,
      // the bytes are 00 and C0; going through uint16_t keeps the sign out of the shift.
      for (size_t i = 0; i < 4; ++i) {
        record[2 + 2 * i] = uint8_t(sides[i]);
        record[3 + 2 * i] = uint8_t(uint16_t(sides[i]) >> 8);
      }
      TMemoryStream s(record);
      // The expected outcome is taken from FitsFrame itself, so the test holds the reader to the
      // same limit that the objects are kept to.
      if (FitsFrame(frame))
        EXPECT_NO_THROW(ReadRootObject<TAfxDocumentObj>(s));
      else
        EXPECT_THROW(ReadRootObject<TAfxDocumentObj>(s), EAfxFileLoadFailed);
    }
}

} // namespace
} // namespace tsx
