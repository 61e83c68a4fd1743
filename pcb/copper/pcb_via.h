#pragma once
// A via: a plated hole that joins the two copper sides; a pad that always lies on the through
// layer, keeps that layer and is not edited with the pad dialog.
#include "pcb/copper/pcb_pad.h"

namespace tsx {

constexpr uint16_t ViaClassId = 1008;

class TViaObj : public TPCBPadObj
{
  TSX_PERSISTENT(TViaObj, TPCBPadObj)

public:
  std::string GetHandleName(THandleCode) override { return "via"; }
  void EditItem() override {}
  std::string GetKindName() override { return "Via"; }
  bool CanChangeLayer() override { return false; }
  // The pad's default via, on the through layer whatever the placement view's current layer.
  void CreatePadAt(TPoint p) override;
  // A via read from a file must lie on the through layer.
  void Load(TStream& s) override;
  void LoadCopy(TStream& s) override;
};

} // namespace tsx
