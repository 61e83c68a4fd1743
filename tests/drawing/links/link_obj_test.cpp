#include "drawing/links/link_classes.h"
#include "drawing/links/link_connection_obj.h"
#include "framework/app/clipboard_objects.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/test_objects.h"
#include "framework/stream/stream_primitives.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// A linked object with a link point at each corner, counting what reaches it.
class TCornerObj : public TAfxDocumentLinkObj
{
  TSX_PERSISTENT(TCornerObj, TAfxDocumentLinkObj)
public:
  std::vector<int> moved;
  void LinkedObjectMoved(int point) override { moved.push_back(point); }
  int LinkPointCount() override { return 4; }
  TPoint LinkPointPosition(int point) override
  {
    return {point % 2 ? 1000 : 0, point / 2 ? 1000 : 0};
  }
};

struct TLinkFixture : TDocFixture
{
  TLinkFixture()
  {
    RegisterLinkClasses();
    static const bool registered = (RegisterStreamClass(5931, TCornerObj::StaticClass()), true);
    (void)registered;
  }
};

using Bytes = std::vector<uint8_t>;

// The page written out and read back as an undo image is.
std::unique_ptr<TAfxDocumentPage> ReadBack(TAfxDocument& doc)
{
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    doc.FirstPage()->Store(s);
  }
  s.SetPosition(0);
  DocState().LoadingDocument = &doc;
  auto page = ReadRootObject<TAfxDocumentPage>(s);
  DocState().LoadingDocument = nullptr;
  DocState().LoadingPage = nullptr;
  return page;
}

TAfxDocumentObj* PartnerOf(TAfxDocumentLinkObj* o, int point)
{
  return o && o->LinkPoints[size_t(point)] ? o->LinkPoints[size_t(point)]->Partner : nullptr;
}

} // namespace

// A link point's record: its page, the partner's place in the page's list and the partner's
// point as a word.
TEST(LinkedObjects, ALinkPointsRecord)
{
  RegisterLinkClasses();
  TAfxDocumentObjLinkPoint entry;
  entry.PartnerIndex = 7; // no partner: the index stays as it is
  entry.PartnerPoint = 3;
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    WriteStreamObject(s, &entry);
  }
  // Reference 30 F8 01 00, then the record: class 30 F8, page none (FF FF), index 7, point 3.
  EXPECT_EQ(s.Bytes(),
            (Bytes{0x30, 0xF8, 0x01, 0x00, 0x30, 0xF8, 0xFF, 0xFF, 0x07, 0x00, 0x03, 0x00}));
}

TEST(LinkedObjects, LinksAndConnectionsStoreAndLoadWithTheirPartners)
{
  TLinkFixture f;
  auto* a = f.Add<TCornerObj>({0, 0, 100, 100});
  auto* b = f.Add<TCornerObj>({300, 0, 400, 100});
  auto* gone = f.Add<TCornerObj>({600, 0, 700, 100});
  auto* c = f.Add<TAfxDocumentLinkConnectionObj>({0, 0, 1, 1});
  c->Initialize();
  c->LinkTo(0, 3, a); // a's bottom right
  c->LinkTo(1, 0, b); // b's top left
  a->LinkTo(2, 1, gone);
  EXPECT_EQ(c->EndA, (TPoint{100, 100}));
  EXPECT_EQ(c->EndB, (TPoint{300, 0}));
  // The partner of a's point 2 is gone by the time the page is stored: that link is dropped.
  a->LinkPoints[2]->Partner = nullptr;

  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    f.page().Store(s);
  }
  s.SetPosition(0);
  auto page = ReadRootObject<TAfxDocumentPage>(s);
  ASSERT_EQ(page->Objects.size(), 4u);
  for (auto& o : page->Objects)
    o->AfterLoad();
  auto* ra = dynamic_cast<TCornerObj*>(page->Objects[0].get());
  auto* rc = dynamic_cast<TAfxDocumentLinkConnectionObj*>(page->Objects[3].get());
  ASSERT_TRUE(ra && rc);
  ASSERT_TRUE(rc->LinkPoints[0] && rc->LinkPoints[1]);
  EXPECT_EQ(rc->LinkPoints[0]->Partner, ra);
  EXPECT_EQ(rc->LinkPoints[0]->PartnerPoint, 3);
  EXPECT_EQ(rc->LinkPoints[1]->Partner, page->Objects[1].get());
  ASSERT_TRUE(ra->LinkPoints[3]);
  EXPECT_EQ(ra->LinkPoints[3]->Partner, rc) << "the link is kept on both sides";
  EXPECT_FALSE(ra->LinkPoints[2]) << "the dropped link";
  EXPECT_EQ(rc->EndB, (TPoint{300, 0}));
  ASSERT_TRUE(rc->LineSupport);
  EXPECT_EQ(rc->LineSupport->LineOwner, rc);
}

// The copy holds what was copied and nothing of the rest of the page: a link between two copied
// objects joins their pasted copies, a link to an object left behind is dropped from the copy,
// and the originals keep all of theirs.
TEST(LinkedObjects, CopiedLinkedObjectsPasteWithTheLinksBetweenThem)
{
  TAfxClipboard clipboard;
  TLinkFixture source;
  auto* a = source.Add<TCornerObj>({0, 0, 100, 100});
  auto* b = source.Add<TCornerObj>({300, 0, 400, 100});
  auto* c = source.Add<TAfxDocumentLinkConnectionObj>({0, 0, 1, 1});
  auto* left = source.Add<TCornerObj>({600, 0, 700, 100});
  c->Initialize();
  c->LinkTo(0, 3, a);
  c->LinkTo(1, 0, b);
  a->LinkTo(2, 1, left);
  // The connection comes first: its partner a is met through it before a's own entry.
  CopyObjectsToClipboard(clipboard, {c, a});
  ASSERT_EQ(clipboard.Objects.size(), 2u) << "only the copied objects travel";

  TLinkFixture target;
  for (int paste = 0; paste < 2; ++paste) {
    SCOPED_TRACE(paste);
    const auto pasted = clipboard.PasteFromClipboard(*target.doc, nullptr);
    ASSERT_EQ(pasted.size(), 2u);
    auto* pc = dynamic_cast<TAfxDocumentLinkConnectionObj*>(pasted[0]);
    auto* pa = dynamic_cast<TCornerObj*>(pasted[1]);
    ASSERT_TRUE(pc && pa);
    EXPECT_EQ(PartnerOf(pc, 0), pa) << "the link inside the copy joins the copies";
    EXPECT_EQ(pc->LinkPoints[0]->PartnerPoint, 3);
    EXPECT_EQ(PartnerOf(pa, 3), pc);
    EXPECT_EQ(PartnerOf(pc, 1), nullptr) << "b stayed behind";
    EXPECT_EQ(PartnerOf(pa, 2), nullptr) << "so did the object a links to";
  }
  EXPECT_EQ(PartnerOf(c, 1), b) << "the originals keep their links";
  EXPECT_EQ(PartnerOf(a, 2), left);

  // What the paste made is written and read back with its links, the source long gone.
  auto back = ReadBack(*target.doc);
  ASSERT_EQ(back->Objects.size(), 4u);
  for (int i : {0, 2}) {
    auto* rc = dynamic_cast<TAfxDocumentLinkConnectionObj*>(back->Objects[size_t(i)].get());
    auto* ra = dynamic_cast<TCornerObj*>(back->Objects[size_t(i + 1)].get());
    ASSERT_TRUE(rc && ra);
    EXPECT_EQ(PartnerOf(rc, 0), ra);
    EXPECT_EQ(PartnerOf(ra, 3), rc);
    EXPECT_FALSE(rc->LinkPoints[1]);
  }
}

// A partner deleted from the page leaves a link that names nothing: it is neither followed by a
// move nor written.
TEST(LinkedObjects, ALinkToADeletedPartnerIsDroppedNotFollowed)
{
  TLinkFixture f;
  auto* a = f.Add<TCornerObj>({0, 0, 100, 100});
  auto* b = f.Add<TCornerObj>({300, 0, 400, 100});
  a->LinkTo(0, 0, b);
  b->Delete();
  a->SetBounds({10, 10, 110, 110}, nullptr); // reaches a's partners
  auto back = ReadBack(*f.doc);
  ASSERT_EQ(back->Objects.size(), 1u);
  auto* ra = dynamic_cast<TCornerObj*>(back->Objects[0].get());
  ASSERT_TRUE(ra);
  EXPECT_FALSE(ra->LinkPoints[0]);
}

TEST(LinkedObjects, AMoveReachesThePartnersOnceAndTheConnectionFollows)
{
  TLinkFixture f;
  auto* a = f.Add<TCornerObj>({0, 0, 100, 100});
  auto* b = f.Add<TCornerObj>({300, 0, 400, 100});
  auto* c = f.Add<TAfxDocumentLinkConnectionObj>({0, 0, 1, 1});
  c->Initialize();
  c->LinkTo(0, 3, a);
  c->LinkTo(1, 0, b);
  a->moved.clear();
  b->moved.clear();

  a->SetBounds({0, 0, 100, 100}, nullptr);
  EXPECT_TRUE(a->moved.empty()) << "bounds that stay the same move nothing";

  a->SetBounds({50, 50, 150, 150}, nullptr);
  EXPECT_EQ(c->EndA, (TPoint{150, 150}));
  EXPECT_EQ(c->Bounds, (TRect{150, 0, 300, 150}));
  // The move of a reaches a and the connection; the connection's own move, a propagation of its
  // own, then reaches both of its partners once.
  EXPECT_EQ(a->moved, (std::vector<int>{-1, -1}));
  EXPECT_EQ(b->moved, std::vector<int>{-1});
}

TEST(LinkedObjects, TheStampSkipsZeroWhenItWraps)
{
  TLinkFixture f;
  auto* a = f.Add<TCornerObj>({0, 0, 100, 100});
  LinkMoveStamp() = 0xFFFF;
  a->PropagateLinkMove(0, -1, 0);
  EXPECT_EQ(a->LinkStamp, 1);
  a->PropagateLinkMove(1, -1, 0);
  EXPECT_EQ(a->moved.size(), 1u) << "each object reacts once per stamp";
}

TEST(LinkedObjects, LinkPointsAreFoundByTheirRectangles)
{
  TLinkFixture f;
  auto* a = f.Add<TCornerObj>({0, 0, 100, 100});
  EXPECT_EQ(a->LinkPointAt(103, 3, nullptr), 1) << "edges included";
  EXPECT_EQ(a->LinkPointAt(104, 0, nullptr), NoLinkPoint);
  EXPECT_EQ(a->LinkPointAt(0, 100, nullptr), 2);
  TAfxDocumentLinkObj plain;
  EXPECT_EQ(plain.LinkPointAt(0, 0, nullptr), NoLinkPoint) << "no link points";
}

} // namespace tsx
