/*
 * Finishes a layout once its symbols are placed: identifiers are copied from the circuit, an
 * outline is drawn round all objects and the page grows to hold them. The outline and the page
 * both work from the bounds of everything in the layout, so the outline has to be added before the
 * page is fitted, and both after the last move.
 */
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
#include "platform/types.h"

#include <algorithm>

namespace tsx {

void NumberConvertedComponents(TMakePcbState& state)
{
  SetConversionStepState(crAutoID, csRunning);
  for (const auto& entry : state.Components) {
    TAfxSymbolObj* pcb = entry->PcbSymbol;
    TAfxSymbolObj* circuit = entry->CircuitSymbol();
    // LeaveOutSymbol clears PcbSymbol, so a component whose symbol was deleted is passed over
    // here.
    if (!pcb || !circuit) continue;
    const std::string text = SymbolLabelTextWithoutPart(IdentifierSlot, *circuit);
    if (text.empty()) continue;
    pcb->Number = circuit->Number;
    // The package carries the component's identifier, not a gate's.
    pcb->Prefix = circuit->Prefix;
    // Identifier is cut to IdentifierLength characters, while the label is given the whole text.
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
  // Snapping follows the margin, so the corners themselves land on the grid and the margin may
  // differ slightly from the one asked for.
  SnapToPlacementGrid(topLeft);
  SnapToPlacementGrid(bottomRight);
  // Symbols near the edge of what a layout holds must not push the outline past it, where its
  // stored corners would wrap to the other side.
  const TRect board = ClampRect({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
  layout.Pcb->AddObject(CreateVazarAdiro(board));
  SetConversionStepState(crBoard, csDone);
}

void FitPageToLayoutObjects(TConversionLayout& layout)
{
  constexpr int Spare = 914; // one inch, as far in as the row layout starts
  if (!layout.Pcb || !layout.Pcb->FirstPage() || layout.Pcb->FirstPage()->Objects.empty()) return;
  TAfxDocument& pcb = *layout.Pcb;
  const TRect r = AllObjectsBounds(layout);
  // Whole inches, so that the page keeps a size a user would give it.
  const auto needed = [](int edge, int now) {
    // An edge at 1000 needs 1914 with the spare inch, which rounds up to 3 inches, or 2742; the
    // sum is made in long long so that a far edge cannot overflow it.
    const long long inches = (static_cast<long long>(edge) + Spare + Spare - 1) / Spare;
    return std::max(now, int(ClampToInt16(inches * Spare)));
  };
  const TPoint size{needed(r.right, pcb.PageSize.x), needed(r.bottom, pcb.PageSize.y)};
  // A page already large enough returns here, so its printer setting and margins stay untouched.
  if (size == pcb.PageSize) return;
  const TPoint grown{size.x - pcb.PageSize.x, size.y - pcb.PageSize.y};
  const TRect& m = pcb.Margins;
  pcb.PageFitsPrinter = false;
  // The right and bottom margin values move with the page's edges by the amount it grew; left and
  // top stay.
  pcb.SetPageSize(size, {m.left, m.top, m.right + grown.x, m.bottom + grown.y});
}

} // namespace tsx
