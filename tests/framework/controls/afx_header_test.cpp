// The header control: its sections' widths, what it paints, its section list's edits, and the
// drag of a section's edge with the mouse, alone and over a list.
#include "framework/app/shell_look.h"
#include "framework/controls/afx_header.h"
#include "framework/controls/list_header.h"
#include "framework/controls/system_colours.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tsx {

namespace {

// A borderless header whose client area is `width` x 25, with sections of the given widths
// named A, B, C...
struct THeaderFixture
{
  // Declared before the header, whose initialiser needs it as parent.
  std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
  // A child of the form and deleted with it, hence the plain pointer.
  TAfxHeader* header = new TAfxHeader(form.get());
  // Section index and width as reported during a drag (sizing) and at its end (sized).
  std::vector<std::pair<int, int>> sizing, sized;
  THeaderFixture(int width, std::vector<int16_t> widths)
  {
    // Without a border the header's coordinates are also those of its client area, so the tests
    // can use section widths directly as pixel positions.
    header->SetBorderStyleSingle(false);
    header->setGeometry(0, 0, width, 25);
    for (size_t i = 0; i < widths.size(); ++i) {
      header->Sections.Add(std::string(1, char('A' + i)));
      // Add has already given the section a width measured from its text; this replaces it with
      // the one the test asks for.
      header->SetSectionWidth(int(i), widths[i]);
    }
    QObject::connect(header, &TAfxHeader::OnSizing,
                     [this](int s, int w) { sizing.emplace_back(s, w); });
    QObject::connect(header, &TAfxHeader::OnSized,
                     [this](int s, int w) { sized.emplace_back(s, w); });
    form->resize(width + 20, 60);
    form->show();
    // The window has to be on screen before the mouse events and pictures that follow.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  QImage Picture() const { return header->grab().toImage(); }
  // Presses at one x and releases at the other, with a stop halfway. The button is thus down for
  // more than one move, which lets a test tell the repeated OnSizing from the single OnSized.
  void Drag(int from, int to)
  {
    QTest::mouseMove(header, QPoint(from, 10));
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(from, 10));
    QTest::mouseMove(header, QPoint((from + to) / 2, 10));
    QTest::mouseMove(header, QPoint(to, 10));
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(to, 10));
  }
};

// In the form QImage::pixel returns, so the two can be compared directly.
QRgb Rgb(TSysColour c)
{
  return SysColour(c).rgb();
}

} // namespace

TEST(HeaderControl, TheLastSectionTakesTheRestOfTheClientWidth)
{
  THeaderFixture f(300, {100, 50});
  EXPECT_EQ(f.header->GetSectionWidth(0), 100);
  EXPECT_EQ(f.header->GetSectionWidth(1), 200) << "300 less the 100 before it";
  EXPECT_EQ(f.header->GetSectionWidth(2), 0) << "beyond the last";
  EXPECT_EQ(f.header->GetSectionWidth(-1), 0);
  f.header->SetSectionWidth(-1, 10);
  EXPECT_EQ(f.header->GetSectionWidth(0), 100) << "a negative index changes nothing";

  f.header->SetBorderStyleSingle(true);
  // 300 less 2 for the border and 100 for the first section.
  EXPECT_EQ(f.header->GetSectionWidth(1), 198) << "the border takes a pixel each side";
}

TEST(HeaderControl, PaintsRaisedSectionsWithTheLastReachingTheRightEdge)
{
  // The look is a global setting. The pixels expected below belong to the old raised look, so it
  // is switched off here and put back at the end.
  const bool savedLook = NewShellLook;
  NewShellLook = false;
  {
    SCOPED_TRACE("100 and 50 in 300: the second is drawn from 100 to 300");
    THeaderFixture f(300, {100, 50});
    const QImage p = f.Picture();
    // The first section covers pixels 0 to 99, so the second one's highlight falls on 100 and its
    // shadow on 299.
    EXPECT_EQ(p.pixel(100, 5), Rgb(scBtnHighlight)) << "the second's left edge";
    EXPECT_EQ(p.pixel(299, 5), Rgb(scBtnShadow)) << "its right edge is the header's";
    // With its own width of 50 the second section would end at 149, but the plain face there shows
    // that it was stretched.
    EXPECT_EQ(p.pixel(149, 5), Rgb(scBtnFace)) << "no edge where its own width ends";
    EXPECT_EQ(p.pixel(99, 5), Rgb(scBtnShadow)) << "the first's right edge";
  }
  {
    SCOPED_TRACE("widths past the client width: the section that would leave too little is cut");
    THeaderFixture f(300, {200, 150, 100});
    const QImage p = f.Picture();
    // 200 + 150 passes 300, so the second section is cut to pixels 200 to 299 and no room is left
    // for the third.
    EXPECT_EQ(p.pixel(299, 5), Rgb(scBtnShadow)) << "the second ends at the right edge";
    EXPECT_EQ(p.pixel(200, 5), Rgb(scBtnHighlight));
  }
  {
    SCOPED_TRACE("no sections: one empty raised section across the width");
    THeaderFixture f(300, {});
    const QImage p = f.Picture();
    EXPECT_EQ(p.pixel(0, 5), Rgb(scBtnHighlight));
    EXPECT_EQ(p.pixel(299, 5), Rgb(scBtnShadow));
    // Row 24 is the last of the 25, where the bottom shadow runs.
    EXPECT_EQ(p.pixel(150, 24), Rgb(scBtnShadow));
    EXPECT_EQ(p.pixel(150, 10), Rgb(scBtnFace));
  }
  NewShellLook = savedLook;
}

TEST(HeaderControl, SectionListEditsMeasureTheirTextsAndAssignKeepsMatchingSections)
{
  THeaderFixture f(300, {});
  THeaderStrings& s = f.header->Sections;
  s.Add("Supplier");
  // A section is as wide as its text in the header's font plus 8 pixels.
  const int measured = QFontMetrics(f.header->font()).horizontalAdvance("Supplier") + 8;
  EXPECT_EQ(s.Entry(0).Width, measured);
  // Only its address matters, as an object that can be recognised again.
  int token = 0;
  s.PutObject(0, &token);
  s.Put(0, "Stock Code");
  EXPECT_EQ(s.Get(0), "Stock Code");
  EXPECT_EQ(s.GetObject(0), &token) << "Put keeps the object";
  // Put measures the new text, so the width changes although the object stays.
  EXPECT_EQ(s.Entry(0).Width, QFontMetrics(f.header->font()).horizontalAdvance("Stock Code") + 8);
  s.Insert(0, "First");
  EXPECT_EQ(s.Get(0), "First");
  // Removes "First" again and leaves "Stock Code" as the only section.
  s.Delete(0);
  EXPECT_EQ(s.Count(), 1);
  s.Clear();
  EXPECT_EQ(s.Count(), 0);

  // A list that belongs to no header has no font to measure with and falls back to the default
  // width.
  THeaderStrings alone;
  alone.Add("Name");
  EXPECT_EQ(alone.Entry(0).Width, DefaultSectionWidth) << "nothing to measure in";

  // A (80), B, C (60) assigned A, C keeps both widths and drops B.
  s.Add("A");
  s.Add("B");
  s.Add("C");
  // Widths set by hand, so that Assign can be seen to keep them instead of measuring the texts
  // again.
  f.header->SetSectionWidth(0, 80);
  f.header->SetSectionWidth(2, 60);
  int other = 0;
  // Sections are matched by text: A and C are found again with their widths, while New takes the
  // place of B without inheriting anything from it.
  s.Assign({{"A", nullptr}, {"New", &other}, {"C", nullptr}});
  ASSERT_EQ(s.Count(), 3);
  EXPECT_EQ(s.Get(0), "A");
  EXPECT_EQ(s.Entry(0).Width, 80);
  EXPECT_EQ(s.Get(1), "New");
  EXPECT_EQ(s.GetObject(1), &other);
  EXPECT_EQ(s.Get(2), "C");
  EXPECT_EQ(s.Entry(2).Width, 60);
}

TEST(HeaderControl, DraggingASectionEdgeResizesItAndSaysSo)
{
  THeaderFixture f(300, {100, 50, 50});
  // The edge lies at 100; one pixel beside it is still close enough to grab.
  QTest::mouseMove(f.header, QPoint(101, 10));
  EXPECT_EQ(f.header->cursor().shape(), Qt::SplitHCursor) << "over the first edge";
  QTest::mouseMove(f.header, QPoint(120, 10));
  EXPECT_EQ(f.header->cursor().shape(), Qt::ArrowCursor) << "inside a section";

  // The pointer grabs the edge one pixel to its right and keeps that distance, so at 141 the edge
  // stands at 140.
  f.Drag(101, 141);
  EXPECT_EQ(f.header->GetSectionWidth(0), 140) << "the edge follows the pointer";
  // The 40 pixels come from the last section, which shrinks to 300 - 140 - 50 = 110.
  EXPECT_EQ(f.header->GetSectionWidth(1), 50) << "the next keeps its width";
  ASSERT_FALSE(f.sizing.empty());
  EXPECT_EQ(f.sizing.back(), std::make_pair(0, 140));
  // However many moves the drag has, its end is reported once.
  ASSERT_EQ(f.sized.size(), 1u);
  EXPECT_EQ(f.sized.front(), std::make_pair(0, 140));
  EXPECT_FALSE(f.header->Sizing);

  // Past the right edge it stops two pixels in; past the section's own left edge too.
  f.Drag(190, 400);
  // The second section starts at 140. Its edge, grabbed at 190, stops at 300 - 2 = 298, which
  // makes it 158 wide and leaves 2 for the last.
  EXPECT_EQ(f.header->GetSectionWidth(1), 298 - 140);
  EXPECT_EQ(f.header->GetSectionWidth(2), 2) << "the last keeps what is left";
  // Drags that edge from 298 to 100, left of the section's own start at 140; the width stops at 2
  // instead of going negative.
  f.Drag(298, 100);
  EXPECT_EQ(f.header->GetSectionWidth(1), 2);
  EXPECT_EQ(f.header->GetSectionWidth(0), 140) << "the section before stays";
}

TEST(HeaderControl, WithoutResizingTheEdgesKeepTheNormalCursorAndDoNotMove)
{
  THeaderFixture f(300, {100, 50});
  f.header->AllowResize = false;
  QTest::mouseMove(f.header, QPoint(101, 10));
  EXPECT_EQ(f.header->cursor().shape(), Qt::ArrowCursor);
  // The same grab point as in the resizing test, so only AllowResize accounts for the edge staying
  // where it is.
  f.Drag(101, 160);
  EXPECT_EQ(f.header->GetSectionWidth(0), 100);
  EXPECT_TRUE(f.sizing.empty());
  EXPECT_TRUE(f.sized.empty());
}

TEST(HeaderControl, AHeadedListTakesItsHeadingsAndItsColumnsFollowTheDraggedEdges)
{
  QWidget form;
  form.resize(400, 300);
  auto* list = new QTreeWidget(&form);
  list->setObjectName("List");
  list->setGeometry(10, 10, 320, 200);
  list->setHeaderLabels({"Supplier", "Stock Code", "Unit Cost"});
  list->setColumnWidth(0, 120);
  list->setColumnWidth(1, 100);
  new QTreeWidgetItem(list, {"Halden", "R-100", "0.10"});
  // The labels and column widths come first, because the header takes its sections from them here.
  TAfxHeader* header = AttachHeader(*list);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  EXPECT_EQ(ListHeader(*list), header);
  EXPECT_TRUE(list->isHeaderHidden()) << "the header control stands in for the list's own";
  EXPECT_EQ(header->geometry().top(), 10);
  EXPECT_EQ(header->geometry().width(), 320);
  EXPECT_EQ(list->geometry().top(), header->geometry().bottom() + 1) << "the list gave up its top";
  // 10 + 200 - 1: the bottom edge stays, so the list loses exactly the height the header takes.
  EXPECT_EQ(list->geometry().bottom(), 209);
  ASSERT_EQ(header->Sections.Count(), 3);
  EXPECT_EQ(header->Sections.Get(1), "Stock Code");
  EXPECT_EQ(header->GetSectionWidth(0), 120);

  // The border's pixel lies left of the client area.
  const int edge = 1 + 120;
  // Written out step by step, because the column has to be checked while the button is still down.
  QTest::mouseMove(header, QPoint(edge, 8));
  QTest::mousePress(header, Qt::LeftButton, {}, QPoint(edge, 8));
  QTest::mouseMove(header, QPoint(edge + 30, 8));
  EXPECT_EQ(list->columnWidth(0), 150) << "the column follows while the edge moves";
  QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(edge + 30, 8));
  // The second column only moves along; its width stays.
  EXPECT_EQ(list->columnWidth(1), 100);
}

} // namespace tsx
