#pragma once
// What the symbol and pin tests share: the program's classes registered as at start-up, records
// written and read the way a document does, and a symbol of one origin pin and one PCB pin on a
// document page.
#include "drawing/drawing_module.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/test_objects.h"
#include "framework/stream/persistent.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/pcb_module.h"
#include "platform/byte_stream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tsx {

using Bytes = std::vector<uint8_t>;

inline void RegisterCircuitClassesOnce()
{
  static const bool done = (InitDocumentModule(), InitDrawingModule(), InitPcbModule(), true);
  (void)done;
}

// A pin of the kind and number on the rectangle, not in any document.
inline std::unique_ptr<TPinObj> MakePin(const TRect& r, uint8_t kind, int16_t number)
{
  auto pin = std::make_unique<TPinObj>();
  pin->CreateRect(r);
  pin->Layer = 17;
  pin->PinKind = kind;
  pin->PinNumber = number;
  return pin;
}

// A symbol on r whose children are given in the symbol's own frame (relative to its top-left).
inline std::unique_ptr<TAfxSymbolObj> MakeSymbol(const TRect& r)
{
  auto symbol = std::make_unique<TAfxSymbolObj>();
  symbol->CreateRect(r);
  symbol->Initialize();
  return symbol;
}

inline void AddPin(TAfxSymbolObj& symbol, const TRect& relative, uint8_t kind, int16_t number)
{
  symbol.AppendChild(MakePin(relative, kind, number));
  symbol.UpdateFromChildren();
}

// A text on the page, as the labels of a symbol are.
inline TAfxTextObj* AddText(TAfxDocument& doc, const std::string& text, TPoint at)
{
  auto t = std::make_unique<TAfxTextObj>();
  t->CreateText({at.x, at.y, at.x + 1, at.y + 1}, text);
  t->UpdateBounds();
  return static_cast<TAfxTextObj*>(doc.AddObjectToPage(doc.FirstPage(), std::move(t)));
}

// The page written and read back as a document's page is.
inline std::unique_ptr<TAfxDocumentPage> PageRoundTrip(TAfxDocumentPage& page)
{
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    page.Store(s);
  }
  s.SetPosition(0);
  return ReadRootObject<TAfxDocumentPage>(s);
}

struct TSymbolTest
{
  TSymbolTest() { RegisterCircuitClassesOnce(); }
};

} // namespace tsx
