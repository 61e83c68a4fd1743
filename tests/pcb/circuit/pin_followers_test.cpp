// Wire nodes on a circuit-diagram pin follow the pin when the selection moves its symbol; nodes
// further than 20 units away, wires that move with the selection and PCB pins stay.
#include "symbol_fixture.h"

#include "framework/document/move_broadcasts.h"
#include "framework/view/view_fixture.h"
#include "pcb/circuit/wire_obj.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

struct PinFollowers : ::testing::Test, TSymbolTest
{
  TViewFixture f{{20000, 20000}, 400, 300};
  void SetUp() override { f.view->Activate(); }
  // A symbol at (1000, 1000, 1200, 1100) with a pin of the kind centred on (1100, 1050).
  TAfxSymbolObj* AddSymbol(uint8_t kind)
  {
    auto made = MakeSymbol({1000, 1000, 1200, 1100});
    AddPin(*made, {70, 20, 130, 80}, kind, 1);
    made->PropagateGroupFlags();
    return static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  }
  TWireObj* AddWire(TPoint a, TPoint b)
  {
    auto w = CreateWireBetween(a, b);
    w->RecalcBounds(nullptr, true, 0);
    return static_cast<TWireObj*>(f.doc->AddObjectToPage(&f.page(), std::move(w)));
  }
  // What the select tool does around a move of the selection.
  void MoveSelection(TPoint by)
  {
    RememberObjectBounds();
    for (TAfxDocumentObj* o : f.view->Selection)
      o->SetBounds(OffsetRect(o->Bounds, by.x, by.y), f.view);
    NotifySelectionMoved(false);
  }
};

} // namespace

TEST_F(PinFollowers, WireEndsWithin20UnitsOfACircuitPinFollowIt)
{
  TAfxSymbolObj* symbol = AddSymbol(pkInput);
  TWireObj* onPin = AddWire({1120, 1030}, {3000, 1050});
  TWireObj* beside = AddWire({1121, 1050}, {3000, 2000});
  f.doc->JunctionsOutOfDate = false;
  f.view->Select(symbol, false);
  MoveSelection({100, 200});
  EXPECT_EQ(onPin->NodePosition(0), (TPoint{1200, 1250})) << "onto the pin's new centre";
  EXPECT_EQ(onPin->NodePosition(1), (TPoint{3000, 1050}));
  EXPECT_EQ(beside->NodePosition(0), (TPoint{1121, 1050})) << "21 units away";
  EXPECT_TRUE(f.doc->JunctionsOutOfDate);
}

TEST_F(PinFollowers, PcbPinsAndWiresMovingWithTheSelectionDragNothing)
{
  TAfxSymbolObj* pcb = AddSymbol(pkPcb);
  TWireObj* onPcbPin = AddWire({1100, 1050}, {3000, 1050});
  f.view->Select(pcb, false);
  MoveSelection({100, 0});
  EXPECT_EQ(onPcbPin->NodePosition(0), (TPoint{1100, 1050})) << "a PCB pin drags nothing";

  TAfxSymbolObj* circuit = AddSymbol(pkOutput);
  TWireObj* selected = AddWire({1100, 1050}, {3000, 1050});
  f.view->Select(circuit, false);
  f.view->Select(selected, true);
  MoveSelection({0, 100});
  EXPECT_EQ(selected->NodePosition(0), (TPoint{1100, 1150})) << "moved once, with the selection";
  EXPECT_EQ(selected->NodePosition(1), (TPoint{3000, 1150}));
}

} // namespace tsx
