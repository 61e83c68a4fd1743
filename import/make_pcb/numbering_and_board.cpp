#include "import/make_pcb/numbering_and_board.h"

#include "drawing/text/text_obj.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/make_pcb/component_placement.h"
#include "import/make_pcb/make_pcb_state.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/copper/board_outline.h"

namespace tsx {

void NumberConvertedComponents(TMakePcbState& state)
{
  SetConversionStepState(crAutoID, csRunning);
  for (const auto& entry : state.Components) {
    TAfxSymbolObj* pcb = entry->PcbSymbol;
    TAfxSymbolObj* circuit = entry->CircuitSymbol();
    if (!pcb || !circuit) continue;
    const std::string text = SymbolLabelTextWithoutPart(IdentifierSlot, *circuit);
    if (text.empty()) continue;
    pcb->Number = circuit->Number;
    // The package carries the component's identifier, not a gate's.
    pcb->Prefix = circuit->Prefix;
    pcb->Identifier = text.substr(0, IdentifierLength);
    pcb->SetLabelText(IdentifierSlot, text);
  }
  RedrawSymbolLabels(state);
  SetConversionStepState(crAutoID, csDone);
}

void RedrawSymbolLabels(TConversionLayout& layout)
{
  if (!layout.Pcb || !layout.Pcb->FirstPage() || !layout.PcbView) return;
  for (const auto& obj : layout.Pcb->FirstPage()->Objects)
    if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(obj.get()))
      for (TAfxTextObj* label : symbol->Labels)
        if (label) label->RedrawInView(layout.PcbView);
}

void RedrawAllObjectsInView(TConversionLayout& layout)
{
  if (!layout.Pcb || !layout.Pcb->FirstPage() || !layout.PcbView) return;
  for (const auto& obj : layout.Pcb->FirstPage()->Objects)
    if (obj) obj->RedrawInView(layout.PcbView);
}

void AddConversionVazarAdiro(TConversionLayout& layout)
{
  SetConversionStepState(crBoard, csRunning);
  if (layout.ConvertedCount == 0 || !layout.Pcb) return;
  StepProgressWithText("Adding VazarAdiro");
  TRect r = AllObjectsBounds(layout);
  const int margin = VazarAdiroMarginDistance(layout.Options.BoardMargin);
  r = {r.left - margin, r.top - margin, r.right + margin, r.bottom + margin};
  TPoint topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
  SnapToPlacementGrid(topLeft);
  SnapToPlacementGrid(bottomRight);
  // Symbols near the edge of what a layout holds must not push the outline past it, where its
  // stored corners would wrap to the other side.
  const TRect board = ClampRect({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
  layout.Pcb->AddObject(CreateVazarAdiro(board));
  SetConversionStepState(crBoard, csDone);
}

} // namespace tsx
