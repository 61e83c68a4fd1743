#pragma once
// The dimension object and its tool: a drawable object with nothing of its own, kept so that
// documents holding dimensions load, store, copy and paste them unchanged. It draws nothing, and
// its tool has no mouse behaviour.
#include "framework/document/document_obj.h"
#include "framework/view/afx_tool.h"

#include <cstdint>

namespace tsx {

constexpr uint16_t DimensionClassId = 1004;
constexpr int16_t DimensionToolId = 5;
constexpr int16_t DimensionToolButton = 203;

class TDimensionObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TDimensionObj, TAfxDocumentObj)
};

class TDimensionTool : public TAfxTool
{
public:
  TDimensionTool() : TAfxTool(DimensionToolId) { ToolbarCommand = DimensionToolButton; }
  void Activate() override;
  void Deactivate() override;
};

TDimensionTool& DimensionTool();

} // namespace tsx
