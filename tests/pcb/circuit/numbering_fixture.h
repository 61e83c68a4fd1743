#pragma once
// A circuit page in the active view with the program's classes registered as at start-up, the
// numbering switches as at start, and helpers that place component symbols on it.
#include "drawing/drawing_module.h"
#include "drawing/groups/group_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/app/message_box.h"
#include "framework/view/view_fixture.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/pcb_module.h"

#include <memory>
#include <string>
#include <vector>

namespace tsx {

// A symbol ID that makes a circuit symbol (one without a PCB symbol of its own), and a PCB one.
constexpr const char* CircuitGateId = "::4011";
constexpr const char* PcbResistorId = "RES:4";

struct TSymbolShape
{
  std::string prefix;
  int16_t number = 0;
  int16_t gate = 0;
  std::string symbolId = CircuitGateId;
};

struct TNumberingFixture : TViewFixture
{
  TNumberingFixture() : TViewFixture({20000, 20000}, 200, 150, false)
  {
    static const bool registered = (InitDrawingModule(), InitPcbModule(), true);
    (void)registered;
    InitComponentNumbering();
    ResetPcbDefaults();
    DocState().ActiveView = view;
  }
  ~TNumberingFixture() { DocState().ActiveView = nullptr; }

  // A 400 x 200 symbol with one rectangle child, not on any page; its identifier as the fields
  // give it, without labels.
  static std::unique_ptr<TAfxSymbolObj> MakeSymbol(const TSymbolShape& wanted, TPoint at = {0, 0})
  {
    auto symbol = std::make_unique<TAfxSymbolObj>();
    symbol->CreateRect({at.x, at.y, at.x + 400, at.y + 200});
    auto body = std::make_unique<TAfxRectangleObj>();
    body->CreateRectangle({0, 0}, {400, 200});
    symbol->AppendChild(std::move(body));
    symbol->UpdateFromChildren();
    symbol->SymbolId = wanted.symbolId;
    symbol->Prefix = wanted.prefix;
    symbol->Number = wanted.number;
    symbol->Gate = wanted.gate;
    symbol->Identifier = SymbolIdentifierOf(wanted.prefix, wanted.number, wanted.gate);
    return symbol;
  }

  TAfxSymbolObj* AddSymbol(const TSymbolShape& wanted, TPoint at = {0, 0})
  {
    return static_cast<TAfxSymbolObj*>(doc->AddObjectToPage(&page(), MakeSymbol(wanted, at)));
  }

  // A plain group on the page holding a symbol.
  TAfxSymbolObj* AddGroupedSymbol(const TSymbolShape& wanted)
  {
    auto group = std::make_unique<TAfxGroupObj>();
    group->CreateRect({0, 0, 400, 200});
    auto symbol = MakeSymbol(wanted);
    TAfxSymbolObj* raw = symbol.get();
    group->AppendChild(std::move(symbol));
    group->UpdateFromChildren();
    doc->AddObjectToPage(&page(), std::move(group));
    return raw;
  }

  // The identifiers of the symbols in page order.
  std::vector<std::string> Identifiers(const std::vector<TAfxSymbolObj*>& symbols) const
  {
    std::vector<std::string> ids;
    for (const TAfxSymbolObj* s : symbols)
      ids.push_back(s->Identifier);
    return ids;
  }
};

} // namespace tsx
