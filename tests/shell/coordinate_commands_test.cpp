// View > Co-ordinates on the running program: the origin mark shown and hidden, the origin put
// back at (0,0), and the co-ordinates bar's unit.
#include "document_window_fixture.h"

#include "shell/document/tdocument.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolButton>

namespace tsx {
namespace {

// Adds to the document window fixture a way to choose menu items by name and to read back what a
// view has painted.
class CoordinateCommandsTest : public DocumentWindowFixture
{
protected:
  // Fails on an item that is absent or disabled. The ASSERT leaves only this function, so the
  // calling test goes on after such a failure.
  static void Choose(const char* item)
  {
    QAction* a = FindMenuItem(item);
    ASSERT_TRUE(a && a->isEnabled()) << item;
    a->trigger();
  }
  QImage Drawn(TAfxDocumentView& v)
  {
    // Lets pending repaints run before the grab. Only the viewport is grabbed, so its pixels have
    // the same coordinates that DocToScreen gives.
    QTest::qWait(20);
    return static_cast<TAfxDocumentForm*>(v.Form)->GetViewPort()->viewport()->grab().toImage();
  }
};

} // namespace

TEST_F(CoordinateCommandsTest, ShowOriginDrawsAndTakesAwayTheMarkAndTheDocumentKeepsIt)
{
  auto* v = dynamic_cast<TDocumentView*>(OpenDocumentView("origin.zqz"));
  ASSERT_TRUE(v);
  form->MdiClient->subWindowList().front()->showMaximized();
  // A grid mark on the sampled pixel could be mistaken for the origin mark.
  v->SetGridVisible(false);
  v->Page->SetOrigin({2000, 1500});
  // Set directly and not through the menu, so that the first picture is surely without the mark.
  v->ShowOrigin = false;
  // On the mark's arm, away from its crossing.
  const TPoint at = v->DocToScreen(TPoint{2000, 1500});
  const QPoint arm(at.x + 10, at.y);
  // The bare pixel serves as the reference for both later comparisons, so the test depends on no
  // particular colour.
  const QRgb paper = Drawn(*v).pixel(arm);

  Choose("ViewCoordsShowOrigin");
  EXPECT_TRUE(v->ShowOrigin);
  // The switch has to reach two places, the view's flag and the document's setting, which holds 1
  // or 0.
  EXPECT_EQ(static_cast<TDocument*>(v->Document)->Settings.ShowOrigin, 1);
  EXPECT_NE(Drawn(*v).pixel(arm), paper) << "the mark is drawn";
  Choose("ViewCoordsShowOrigin");
  EXPECT_FALSE(v->ShowOrigin);
  EXPECT_EQ(static_cast<TDocument*>(v->Document)->Settings.ShowOrigin, 0);
  EXPECT_EQ(Drawn(*v).pixel(arm), paper) << "and taken away";
}

TEST_F(CoordinateCommandsTest, ResetOriginPutsTheOriginAtZeroAndTellsTheHook)
{
  TAfxDocumentView* v = OpenDocumentView("reset.zqz");
  ASSERT_TRUE(v);
  v->Page->SetOrigin({720, 360});
  TCoordsBar* bar = form->CoordsBar;
  bar->ShowPointerPosition({1000, 1000});
  // Makes the two read-outs differ beforehand: 1000 units against 1000 - 100 = 900, which is 1.09
  // against 0.98 inches. Without that, their equality after the reset would prove nothing.
  bar->SetReferencePoint({100, 100});
  ASSERT_NE(bar->LblStatusBarRel->text(), bar->LblStatusBarCoords->text());
  Choose("ViewCoordsResetOrigin");
  EXPECT_EQ(v->Page->Origin, (TPoint{0, 0}));
  EXPECT_EQ(bar->LblStatusBarRel->text(), bar->LblStatusBarCoords->text())
      << "the relative read-out starts from the origin again";
}

TEST_F(CoordinateCommandsTest, InchesAndMillimetresSwitchTheBarsUnit)
{
  TMainForm& f = Start({"-e"});
  TCoordsBar* bar = f.CoordsBar;
  // 43 units right of the origin and 46 above it: 1.19 and 1.28 mm, 0.047 and 0.050 inches.
  bar->SetReferencePoint({0, 0});
  bar->ShowPointerPosition({43, -46});
  // Millimetres come before inches, so the second case has to switch back from the first whatever
  // unit the bar started in.
  const struct
  {
    const char* item;
    bool metric;
    const char* button;
    const char* shown;
    const char* unit;
  } cases[] = {
      {"ViewCoordsMM", true, "mm", "1.2,-1.3", "(mm)"},
      {"ViewCoordsIN", false, "in", "0.05,-0.05", "(inches)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Choose(c.item);
    EXPECT_EQ(bar->Metric(), c.metric);
    EXPECT_EQ(bar->BtnCoordRel->text(), c.button);
    // The pointer position is given only once, before the loop, so the bar has to rewrite its text
    // from the remembered point when the unit changes.
    EXPECT_EQ(bar->LblStatusBarCoords->text(), c.shown);
    EXPECT_TRUE(bar->LblStatusBarCoords->toolTip().endsWith(c.unit));
  }
}

} // namespace tsx
