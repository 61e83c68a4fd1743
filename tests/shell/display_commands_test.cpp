// View > Display on the running program: each switch turns the active view's setting over,
// clears the selection where the objects the view lets be selected change, repaints, and goes
// into the document, which keeps it through a save and a reopening.
#include "document_window_fixture.h"

#include "framework/document/document_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "shell/document/tdocument.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>

#include <functional>
#include <string>

namespace tsx {
namespace {

// Triggers the menu items by object name and reads the result back from the view's fields, the
// document's Settings and the pixels of the grabbed viewport. A test opens its view with OpenView,
// prepares it, then calls Choose and compares. The items are toggles, so state carries over from
// one call to the next within a test: a second Choose of the same item brings the first state
// back.
class DisplayCommandsTest : public DocumentWindowFixture
{
protected:
  // Returns null when the active view is of another type, so a test must assert the result before
  // using it.
  TDocumentView* OpenView(const char* name = "display.zqz")
  {
    auto* v = dynamic_cast<TDocumentView*>(OpenDocumentView(name));
    if (v) form->MdiClient->subWindowList().front()->showMaximized();
    return v;
  }
  // The document takes ownership of the pad; the returned pointer only refers to it, for selecting
  // it later.
  static TAfxDocumentObj* AddPad(TDocumentView& v, TPoint at)
  {
    auto pad = std::make_unique<TPCBPadObj>();
    pad->CreatePadAt(at);
    pad->Layer = ThroughLayer;
    pad->SetPadAttributes(true, psSquarePad, 400, 400, 0, true);
    return v.Document->AddObjectToPage(v.Page, std::move(pad));
  }
  static TDocument& DocumentOf(TDocumentView& v) { return *static_cast<TDocument*>(v.Document); }
  // The view as it is drawn once the repaint it asked for is done.
  QImage Drawn(TDocumentView& v)
  {
    // qWait runs the event loop, so pending updates are handled before the grab; a plain sleep
    // would not deliver them.
    QTest::qWait(20);
    return static_cast<TAfxDocumentForm*>(v.Form)->GetViewPort()->viewport()->grab().toImage();
  }
  static void Choose(const char* item)
  {
    QAction* a = FindMenuItem(item);
    // A failed ASSERT returns from Choose only, so the calling test carries on with the setting
    // unchanged.
    ASSERT_TRUE(a) << item;
    a->trigger();
  }
};

struct TSwitchCase
{
  const char* item;
  std::function<bool(const TDocumentView&)> inView;
  // The document's own record of the switch; nil for one the document does not keep.
  std::function<bool(const TDocumentSettings&)> inDocument;
  // False means the selected pad must still be selected afterwards, not merely that clearing is
  // optional.
  bool clearsSelection;
};

} // namespace

TEST_F(DisplayCommandsTest, EachSwitchTurnsTheViewsSettingOverAndGoesIntoTheDocument)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  TAfxDocumentObj* pad = AddPad(*v, {2000, 2000});
  // The document holds its switches as numbers, hence the comparisons with 0. Drill holes have no
  // flag of their own here: both sides read the visibility of HoleLayer. A nullptr makes an empty
  // std::function, which the loop tests for.
  const TSwitchCase cases[] = {
      {"ViewDisplayPadsShow", [](auto& w) { return w.ShowPads; },
       [](auto& s) { return s.ShowPads != 0; }, true},
      {"ViewDisplayPadsOnly", [](auto& w) { return w.ShowPadsOnly; },
       [](auto& s) { return s.ShowPadsOnly != 0; }, true},
      {"ViewDisplayPinsShow", [](auto& w) { return w.ShowPins; },
       [](auto& s) { return s.ShowPins != 0; }, true},
      {"ViewDisplayPinNumbers", [](auto& w) { return w.ShowPinNumbers; },
       [](auto& s) { return s.ShowPinNumbers != 0; }, true},
      {"ViewDisplayPinsInside", [](auto& w) { return w.ShowPinsInsideSymbols; },
       [](auto& s) { return s.ShowPinsInsideSymbols != 0; }, true},
      {"ViewDisplayPinsCircuit", [](auto& w) { return w.ShowCircuitPinsInside; },
       [](auto& s) { return s.ShowCircuitPinsInside != 0; }, true},
      {"ViewDisplayPinsPcb", [](auto& w) { return w.ShowPcbPinsInside; },
       [](auto& s) { return s.ShowPcbPinsInside != 0; }, true},
      {"ViewDisplayPinsOrigin", [](auto& w) { return w.ShowOriginPinsInside; },
       [](auto& s) { return s.ShowOriginPinsInside != 0; }, true},
      {"ViewDisplayDrillHoles", [](auto& w) { return w.IsLayerVisible(HoleLayer); },
       [](auto& s) { return s.LayerVisible[HoleLayer] != 0; }, false},
      // Shown or not, the document keeps its nets on for the next view; the margin it never
      // keeps.
      {"ViewDisplayNetsShow", [](auto& w) { return w.ShowNets; }, nullptr, true},
      {"ViewDisplayPrintMargin", [](auto& w) { return w.ShowPrintArea; }, nullptr, false},
  };
  for (const TSwitchCase& c : cases) {
    SCOPED_TRACE(c.item);
    // Two turns cover both directions, whatever the default is, and leave the setting as it was
    // for the next case.
    for (int turn = 0; turn < 2; ++turn) {
      // Selected anew each turn, because the turn before may have cleared the selection and the
      // check below would then pass without proof.
      v->Select(pad, false);
      const bool before = c.inView(*v);
      // A copy, not a reference, so that it still holds the old values after the switch.
      const TDocumentSettings kept = DocumentOf(*v).Settings;
      Choose(c.item);
      EXPECT_EQ(c.inView(*v), !before) << "turn " << turn;
      EXPECT_EQ(v->Selection.empty(), c.clearsSelection) << "turn " << turn;
      if (c.inDocument) {
        EXPECT_EQ(c.inDocument(DocumentOf(*v).Settings), !before) << "turn " << turn;
      } else {
        EXPECT_EQ(DocumentOf(*v).Settings.ShowNets, kept.ShowNets);
      }
    }
  }
  // The comparisons in the loop would also pass if the value had been 0 throughout; this pins it
  // to on.
  EXPECT_EQ(DocumentOf(*v).Settings.ShowNets, 1);
}

TEST_F(DisplayCommandsTest, ThePadsAndQuickDrawChangeWhatIsDrawnWhereThePadIs)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  // A grid mark on the sampled pixel would be mistaken for the pad or for paper.
  v->SetGridVisible(false);
  v->SetZoom(100);
  AddPad(*v, {2000, 2000});
  // Inside the pad, away from its middle.
  const TPoint centre = v->DocToScreen(TPoint{2000, 2000});
  // At 100 per cent a pixel is 10 document units, so the pad of 400 is drawn about 36 pixels wide,
  // reaching 18 from its centre. An offset of 12 is inside the fill and clear of the outline.
  const QPoint inside(centre.x + 12, centre.y + 12);
  const QImage shown = Drawn(*v);
  const QRgb padColour = shown.pixel(inside);
  ASSERT_NE(padColour, qRgb(255, 255, 255)) << "the pad is drawn filled on the white paper";

  Choose("ViewDisplayPadsShow");
  EXPECT_EQ(Drawn(*v).pixel(inside), qRgb(255, 255, 255)) << "pads hidden";
  Choose("ViewDisplayPadsShow");
  EXPECT_EQ(Drawn(*v).pixel(inside), padColour);

  Choose("ViewQuality");
  EXPECT_EQ(v->DrawMode, dmQuick);
  EXPECT_TRUE(FindMenuItem("ViewQuality")->isChecked());
  // The sampled point lies between the centre and the edge, so it loses the pad's colour once the
  // fill is gone.
  EXPECT_NE(Drawn(*v).pixel(inside), padColour) << "an outline only";
  Choose("ViewQuality");
  EXPECT_EQ(v->DrawMode, dmNormal);
  EXPECT_FALSE(FindMenuItem("ViewQuality")->isChecked());
  EXPECT_EQ(Drawn(*v).pixel(inside), padColour);
}

TEST_F(DisplayCommandsTest, ThePrintMarginIsDrawnAlongThePrintableArea)
{
  TDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  v->SetGridVisible(false);
  v->SetZoom(100);
  v->ShowOrigin = false;
  v->Document->Margins = {500, 500, 6000, 5000};
  // The first Choose must turn the margin on, so it has to start off.
  ASSERT_FALSE(v->ShowPrintArea);
  // The pixels off the paper's colour in a band along the area's top edge.
  const auto marked = [&] {
    const QImage shot = Drawn(*v);
    const TPoint corner = v->DocToScreen(TPoint{500, 500});
    // 100 pixels in from the corner is well inside the area, so this pixel gives the paper's
    // colour without assuming white.
    const QRgb paper = shot.pixel(corner.x + 100, corner.y + 100);
    int count = 0;
    // Five rows allow for rounding of the edge's position. Starting 10 pixels to the right keeps
    // the area's left edge out of the count.
    for (int y = corner.y - 2; y <= corner.y + 2; ++y)
      for (int x = corner.x + 10; x < corner.x + 300; ++x)
        if (shot.rect().contains(x, y) && shot.pixel(x, y) != paper) ++count;
    return count;
  };
  EXPECT_EQ(marked(), 0);
  Choose("ViewDisplayPrintMargin");
  EXPECT_GT(marked(), 20) << "a dotted line";
  Choose("ViewDisplayPrintMargin");
  EXPECT_EQ(marked(), 0);
}

TEST_F(DisplayCommandsTest, TheSwitchesComeBackWithTheDocumentAndSaveToTheSameBytes)
{
  TDocumentView* v = OpenView("kept.zqz");
  ASSERT_TRUE(v);
  // Copied by value, as are the chosen settings and the path below, because the document and v are
  // gone after FileClose.
  const TDocumentSettings defaults = DocumentOf(*v).Settings;
  // Each item is chosen once, so each of these settings ends up opposite to its default.
  for (const char* item :
       {"ViewCoordsShowOrigin", "ViewDisplayPadsOnly", "ViewDisplayPinsShow",
        "ViewDisplayPinNumbers", "ViewDisplayPinsInside", "ViewDisplayPinsCircuit",
        "ViewDisplayPinsPcb", "ViewDisplayPinsOrigin", "ViewDisplayDrillHoles"})
    Choose(item);
  const TDocumentSettings chosen = DocumentOf(*v).Settings;
  EXPECT_NE(chosen, defaults);
  const std::string path = v->Document->FileName;
  Choose("FileSave");
  ASSERT_FALSE(v->Document->Modified);
  Choose("FileClose");
  QCoreApplication::processEvents();
  // processEvents alone may leave deferred deletions waiting, so they are sent explicitly; v must
  // not be used from here on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(ActiveDocumentView(), nullptr);

  form->OpenDocumentFile(path);
  auto* again = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  ASSERT_TRUE(again);
  EXPECT_EQ(DocumentOf(*again).Settings, chosen);
  // Expects the opposite of the default: with a default of 1 the reopened view must have the
  // origin off.
  EXPECT_FALSE(again->ShowOrigin == (defaults.ShowOrigin != 0));
  EXPECT_TRUE(again->ShowPadsOnly);
  EXPECT_FALSE(again->ShowPins);
  EXPECT_TRUE(again->ShowPinNumbers);
  EXPECT_EQ(again->IsLayerVisible(HoleLayer), defaults.LayerVisible[HoleLayer] == 0);
  const std::string copy = ProgramDir() + "/copy.zqz";
  again->Document->SaveToFile(copy, "", true, 0, false);
  QFile a(QString::fromStdString(path)), b(QString::fromStdString(copy));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  // Equal bytes show that loading and saving again neither drops nor alters anything that the
  // first save wrote.
  EXPECT_EQ(a.readAll(), b.readAll());
}

} // namespace tsx
