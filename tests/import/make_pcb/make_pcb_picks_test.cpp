// Picking on a made board: a click where a component is drawn selects that component, never a
// neighbour whose bounds lie close by, and a drag from there moves it.
#include "make_pcb_fixture.h"

#include "framework/document/undo_buffer.h"
#include "framework/view/afx_tool.h"
#include "framework/view/select_tool.h"
#include "pcb/copper/pcb_layers.h"

#include <QImage>

namespace tsx {
namespace {

using TPixel = std::pair<int, int>;

class MakePcbPicks : public MakePcbFixture
{
protected:
  // Two resistors, a capacitor, a 555, a transistor and an LED, wired pin to pin.
  void DrawCircuit()
  {
    TAfxSymbolObj* r1 = AddPart("Resistor", {0, 0}, 1).front();
    TAfxSymbolObj* r2 = AddPart("Resistor", {0, 1800}, 2).front();
    TAfxSymbolObj* c1 = AddPart("Capacitor", {900, 3600}, 1).front();
    TAfxSymbolObj* ic1 = AddPart("555 Timer", {2700, 900}, 1).front();
    TAfxSymbolObj* q1 = AddPart("NPN Transistor", {5400, 0}, 1).front();
    TAfxSymbolObj* led1 = AddPart("LED (Red)", {5400, 2700}, 1).front();
    Wire(*r1, 2, *ic1, 7);
    Wire(*r2, 1, *ic1, 2);
    Wire(*c1, 1, *ic1, 6);
    Wire(*ic1, 3, *q1, 2);
    Wire(*q1, 3, *led1, 2);
  }

  // The layout's view at its largest zoom, where a component's hit tolerance reaches furthest,
  // large enough for the whole board and scrolled to it.
  TAfxDocumentView& LayoutView()
  {
    TAfxDocumentView& view = *Layout()->Views.front();
    view.ViewPort->SetClientSize(1300, 800);
    view.SetZoom(MaxZoom);
    view.GridVisible = false;
    view.ShowPage = false;
    view.LayerVisible.fill(true);
    // Pins draw their numbers beside them, where nothing is hit.
    view.LayerVisible[PinLayer] = false;
    // The outlines stand out from the board.
    view.LayerColours[FrontSilkLayer] = view.LayerColours[BackSilkLayer] = 0x00FFFFFF;
    const TRect board = LayoutObjects<TBoardObj>().front()->Bounds;
    const TPoint at = view.DocToScreen(board.TopLeft());
    view.ScrollTo(view.HorzScroll() + at.x - 10, view.VertScroll() + at.y - 10);
    return view;
  }
  static QImage Painted(TAfxDocumentView& view)
  {
    view.InvalidateAll();
    view.UpdateNow();
    return view.ViewPort->Surface.Image().copy();
  }
  // What a click at the pixel picks.
  static TAfxDocumentObj* PickAt(TAfxDocumentView& view, TPixel p)
  {
    return ObjectUnderPointer(&view, view.ScreenToDoc(TPoint{p.first, p.second}));
  }
  std::string Name(TAfxDocumentObj* o) const
  {
    if (auto* s = dynamic_cast<TAfxSymbolObj*>(o)) return SymbolLabelText(IdentifierSlot, *s);
    return o ? o->GetKindName() : "nothing";
  }
};

TEST_F(MakePcbPicks, AClickWhereAComponentIsDrawnSelectsThatComponent)
{
  DrawCircuit();
  Convert();
  ASSERT_NE(Layout(), nullptr);
  TAfxDocumentView& view = LayoutView();
  std::vector<TAfxSymbolObj*> footprints = LayoutSymbols();
  ASSERT_EQ(footprints.size(), 6u);
  const QImage full = Painted(view);

  // A component's body: the pixels inside its bounds that change, with all their neighbours,
  // when it is moved away (a hairline's edge is a pixel's rounding away from where it is hit).
  // Where another object (a net, a label) is hit without it, a click may fairly be meant for
  // that one; a component, or the board's inside, takes nothing from it.
  constexpr int Away = 30000;
  std::vector<TPixel> clickAt;
  for (TAfxSymbolObj* s : footprints) {
    SCOPED_TRACE(Name(s));
    const TRect inside = InflateRect(NormalizeRect(view.DocToScreen(s->Bounds)), -1, -1);
    s->Bounds = OffsetRect(s->Bounds, -Away, 0);
    const QImage without = Painted(view);
    auto drawn = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (full.pixel(x + dx, y + dy) == without.pixel(x + dx, y + dy)) return false;
      return true;
    };
    std::vector<TPixel> body;
    for (int y = inside.top; y < inside.bottom; ++y)
      for (int x = inside.left; x < inside.right; ++x) {
        if (!drawn(x, y)) continue;
        TAfxDocumentObj* other = PickAt(view, {x, y});
        if (!other || dynamic_cast<TBoardObj*>(other) || dynamic_cast<TAfxSymbolObj*>(other))
          body.emplace_back(x, y);
      }
    s->Bounds = OffsetRect(s->Bounds, Away, 0);
    ASSERT_GT(body.size(), 100u) << "the component is drawn clear of the others";
    std::vector<std::string> wrong;
    for (const TPixel& p : body)
      if (TAfxDocumentObj* hit = PickAt(view, p); hit != s && wrong.size() < 5)
        wrong.push_back("(" + std::to_string(p.first) + ", " + std::to_string(p.second) +
                        ") picks " + Name(hit));
    EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
    clickAt.push_back(body[body.size() / 2]);
  }

  // The select tool's click there selects the component, and its drag moves it alone.
  for (size_t i = 0; i < clickAt.size(); ++i) {
    footprints = LayoutSymbols();
    TAfxSymbolObj* s = footprints.at(i);
    SCOPED_TRACE(Name(s));
    std::vector<TRect> before;
    for (TAfxSymbolObj* f : footprints)
      before.push_back(f->Bounds);
    const TPoint at = view.ScreenToDoc(TPoint{clickAt[i].first, clickAt[i].second});
    view.ClearSelection();
    SelectTool().MouseDown(&view, mbLeft, {}, at.x, at.y);
    EXPECT_EQ(view.Selection, std::vector<TAfxDocumentObj*>{s});
    SelectTool().MouseMove(&view, {}, at.x + 400, at.y);
    SelectTool().MouseUp(&view, mbLeft, {}, at.x + 400, at.y);
    for (size_t j = 0; j < footprints.size(); ++j) {
      const int moved = footprints[j]->Bounds.left - before[j].left;
      if (j == i)
        EXPECT_GT(moved, 200) << "the drag moves the clicked component";
      else
        EXPECT_EQ(moved, 0) << "and no other";
    }
    view.ClearSelection();
    ASSERT_TRUE(PerformUndo(Layout()->UndoBuffer));
  }
}

} // namespace
} // namespace tsx
