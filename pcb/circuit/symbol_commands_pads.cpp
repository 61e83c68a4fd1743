/*
 * Reads the settings of a symbol's first pad and applies new ones to all its direct pad children.
 * Applying them turns the children to document units, resizes the pads, fits the frame around the
 * result and makes the children relative again.
 */
#include "pcb/circuit/symbol_commands_pads.h"

#include "pcb/circuit/symbol_commands.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_pad.h"

namespace tsx {

namespace {

const TPCBPadObj* FirstPad(const TAfxSymbolObj& symbol)
{
  for (const auto& child : symbol.Children)
    if (const auto* pad = dynamic_cast<const TPCBPadObj*>(child.get())) return pad;
  return nullptr;
}

} // namespace

bool SymbolHasPads(const TAfxSymbolObj& symbol)
{
  return FirstPad(symbol) != nullptr;
}

std::optional<TSymbolPadSettings> GetSymbolPadSettings(const TAfxSymbolObj& symbol)
{
  const TPCBPadObj* pad = FirstPad(symbol);
  if (!pad) return std::nullopt;
  return TSymbolPadSettings{pad->Width, pad->Height, pad->Hole, pad->HasHole, pad->Style};
}

bool ApplySymbolPadSettings(bool initial, uint8_t style, int16_t width, int16_t height,
                            int16_t hole, bool hasHole, TAfxSymbolObj& symbol)
{
  if (!SymbolHasPads(symbol)) return false;
  if (symbol.GroupMember) return true;
  // The children in document units, so that each pad grows about its own centre.
  const TRect placedIn = symbol.Bounds;
  for (auto& child : symbol.Children)
    if (child) child->Bounds = symbol.PlaceChild(*child, placedIn);
  for (auto& child : symbol.Children)
    if (auto* pad = dynamic_cast<TPCBPadObj*>(child.get()))
      pad->SetPadAttributes(initial, style, width, height, hole, hasHole);
  // Invalidated here with the old bounds and once more below with the new ones, so both areas are
  // repainted.
  symbol.Invalidate();
  TRect frame;
  // The union starts from the first child: a default rectangle would stretch the frame towards the
  // origin.
  bool first = true;
  for (auto& child : symbol.Children) {
    if (!child) continue;
    frame = first ? child->Bounds : WidenRect(frame, child->Bounds);
    first = false;
  }
  // The children already carry any stretch of the symbol, so the new reference size equals the
  // frame and the scale is one to one again.
  symbol.ReferenceWidth = int16_t(frame.Width());
  symbol.ReferenceHeight = int16_t(frame.Height());
  for (auto& child : symbol.Children)
    if (child) child->Bounds = OffsetRect(child->Bounds, -frame.left, -frame.top);
  symbol.UpdateFromChildren();
  symbol.UpdatePivot();
  symbol.SetBounds(frame, nullptr);
  symbol.Invalidate();
  // Follows SetBounds, since the labels are placed from the symbol's final bounds.
  symbol.ArrangeLabel(IdentifierSlot);
  symbol.ArrangeLabel(ValueSlot);
  return true;
}

} // namespace tsx
