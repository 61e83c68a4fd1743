#pragma once
// A small board in the active view: drilled pads and vias of two hole sizes, one of them inside a
// group that was moved, and a surface-mount pad without a hole. Document units are 1/36 mm;
// 91.4 units are 0.1 inch.
#include "drawing/groups/group_obj.h"
#include "framework/document/document.h"
#include "framework/view/view_fixture.h"
#include "pcb/copper/copper_records.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_via.h"

#include <memory>

namespace tsx {

struct TExportFixture : TViewFixture
{
  TExportFixture() : TViewFixture({3000, 2000}, 300, 200, false)
  {
    RegisterCopperClassesOnce();
    ResetPcbDefaults();
    PcbDefaults().InfoMessages = false;
    DocState().ActiveView = view;
    // No fine-grid snapping: the centres are written as they are.
    view->GridDivisionsX = 0;
  }
  ~TExportFixture() { DocState().ActiveView = nullptr; }

  template <class T = TPCBPadObj>
  static std::unique_ptr<T> MakePad(TPoint centre, uint8_t style, int16_t size, int16_t hole)
  {
    auto pad = std::make_unique<T>();
    pad->CreatePadAt(centre);
    pad->SetPadAttributes(true, style, size, size, hole, hole > 0);
    return pad;
  }
  template <class T = TPCBPadObj>
  T* AddPad(TPoint centre, uint8_t style, int16_t size, int16_t hole)
  {
    return static_cast<T*>(doc->AddObjectToPage(&page(), MakePad<T>(centre, style, size, hole)));
  }
  // The board: a 40-thou hole at (0.5", 0.4"), a 20-thou via at (1.0", 0.4"), a 20-thou hole at
  // (1.5", 0.4") inside a group placed 1000 units right of its frame, and a surface-mount pad.
  void AddBoard()
  {
    AddPad({457, 366}, psRoundPad, 80, 40);
    AddPad<TViaObj>({914, 366}, psRoundPad, 50, 20);
    auto group = std::make_unique<TAfxGroupObj>();
    group->CreateRect({0, 0, 400, 800});
    group->AppendChild(MakePad({371, 366}, psSquarePad, 60, 20));
    group->UpdateFromChildren();
    group->Bounds = {1000, 0, 1400, 800};
    doc->AddObjectToPage(&page(), std::move(group));
    AddPad({600, 600}, psSurfaceMountPad, 60, 0);
  }
};

} // namespace tsx
