#include "data/tools/library_builder.h"

#include "data/tools/block_routing.h"

#include "drawing/groups/group_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "library/file/item_record.h"
#include "library/file/library_file.h"
#include "library/manager/afx_library.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/pin_reach.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
#include "platform/byte_stream.h"
#include "platform/muldiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace tsx {
namespace {

using TObjects = std::vector<std::unique_ptr<TAfxDocumentObj>>;

// Where an item's symbol sits on its page, and the margin of the page around it.
constexpr int ItemPlace = 457, ItemMargin = 914, MinPageSide = 1828;
// Gates of one part lie side by side this far apart (thou).
constexpr int GateGap = 300;
// A system block is this tall; its parts sit on its middle line (thou).
constexpr int BlockHeight = 2000, BlockPartsY = 1100, BlockPartGap = 100;
// The circuit item's symbols stand in two rows; one much taller than the small ones stands
// across both (thou).
constexpr int BlockSmallPartHeight = 500, BlockTallPartHeight = 900, BlockUpperRowY = 600,
              BlockLowerRowY = 1300, BlockTallPartY = 1000;
// No circuit symbol reaches above this line: the wires from the top edge's pins spread below it.
constexpr int BlockPartsTop = 300;
// How many placements of a block's circuit symbols in one arrangement of rows the wiring may
// try.
constexpr int MaxCircuitPlacements = 8;
constexpr size_t MaxSupplyPlaces = 4;
// The circuit item's wires keep above this line, clear of the block's name.
constexpr int BlockWiringHeight = 1900;
// The pin the circuit import wires to the top rail, and how far below the top edge it lies; the
// PCB item's supply pads lie as far down on the side edges.
constexpr int16_t BlockSupplyPin = 99;
constexpr int BlockSupplyX = 300, BlockSupplyY = 200, BlockSupplyPadY = 200;

[[noreturn]] void Fail(const TItemSource& item, const std::string& message)
{
  throw ELibrarySourceError(item.Where + ": " + message);
}

// Document units from thou. Footprints measure as pads do; circuit drawings take the inch of
// the view's inch grid, so that a pin a whole number of tenths from the symbol's origin lies
// within OnGridTolerance of a grid point wherever the origin is dropped on the grid (the pads'
// inch of 913.6 units drifts from the grid by a unit every two or three inches).
constexpr int CircuitUnitsPerInch = 914;
int Doc(int thou)
{
  return ThouToDocUnits(int16_t(thou));
}
int CircuitDoc(int thou)
{
  return MulDiv(thou, CircuitUnitsPerInch, 1000);
}
using TToDoc = int (*)(int thou);
TPoint Doc(int x, int y, TToDoc toDoc = Doc)
{
  return {toDoc(x), toDoc(y)};
}

// The largest multiple of step at most v.
int FloorTo(int v, int step)
{
  return v >= 0 ? v / step * step : -((-v + step - 1) / step * step);
}

// The smallest box holding a shape's coordinates, in thou.
TRect ShapeExtent(const TShapeSource& shape)
{
  TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const TShapeStep& s : shape.Steps) {
    if (s.Kind == TShapeStep::TKind::GroupBegin || s.Kind == TShapeStep::TKind::GroupEnd) continue;
    r.left = std::min({r.left, s.X1, s.X2});
    r.top = std::min({r.top, s.Y1, s.Y2});
    r.right = std::max({r.right, s.X1, s.X2});
    r.bottom = std::max({r.bottom, s.Y1, s.Y2});
  }
  return r.left > r.right ? TRect{} : r;
}

// A container's children keep their rectangles relative to its top-left in a frame as large as
// the container, which covers them all.
void FillContainer(TAfxCustomGroupObj& group, TObjects children)
{
  TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const auto& c : children) {
    const TRect b = NormalizeRect(c->Bounds);
    r.left = std::min(r.left, b.left);
    r.top = std::min(r.top, b.top);
    r.right = std::max(r.right, b.right);
    r.bottom = std::max(r.bottom, b.bottom);
  }
  if (children.empty()) r = {0, 0, 1, 1};
  group.CreateRect(r);
  group.ReferenceWidth = int16_t(r.Width());
  group.ReferenceHeight = int16_t(r.Height());
  for (auto& c : children) {
    c->Bounds = OffsetRect(c->Bounds, -r.left, -r.top);
    group.AppendChild(std::move(c));
  }
  group.UpdateFromChildren();
  group.PropagateGroupFlags();
}

std::unique_ptr<TAfxGroupObj> MakeGroup(TObjects children)
{
  auto g = std::make_unique<TAfxGroupObj>();
  FillContainer(*g, std::move(children));
  g->UpdateGroupPivot();
  return g;
}

void SetPen(TAfxDrawingObj& shape, const TShapeStep& s, int16_t layer)
{
  shape.PenColour = 0;
  shape.PenWidth = s.PenWidth;
  shape.PenStyle = spsSolid;
  shape.BrushColour = s.Fill >= 0 ? TColor(s.Fill) : clNone;
  shape.BrushStyle = uint8_t(s.Fill >= 0 ? bsSolid : bsClear);
  shape.Layer = s.Layer >= 0 ? s.Layer : layer;
}

std::unique_ptr<TPinObj> MakePin(TPoint at, uint8_t kind, int16_t number)
{
  auto pin = CreatePinAt(at);
  pin->PinKind = kind;
  pin->PinNumber = IsNumberedPinKind(kind) ? number : 0;
  return pin;
}

std::unique_ptr<TPCBPadObj> MakePad(TPoint at, uint8_t style, int16_t width, int16_t height,
                                    int16_t hole, uint8_t orientation)
{
  auto pad = std::make_unique<TPCBPadObj>();
  pad->CreatePadAt(at);
  pad->Layer = ThroughLayer;
  pad->Orientation = orientation;
  pad->SetPadAttributes(true, style, width, height, hole, hole > 0);
  return pad;
}

std::unique_ptr<TAfxTextObj> MakeText(TPoint at, const std::string& text, int16_t size,
                                      int16_t layer)
{
  auto t = std::make_unique<TAfxTextObj>();
  t->CreateText({at.x, at.y, at.x + 1, at.y + 1}, text);
  t->FontName = "Arial";
  t->FontSize = size;
  t->FontStyle = 0;
  t->TextColour = 0;
  t->FillColour = clNone;
  t->FillStyle = bsClear;
  t->Layer = layer;
  t->UpdateBounds();
  t->UpdateLineCache();
  return t;
}

// The objects of a shape moved by offset (thou), in document units (footprint or circuit units
// as toDoc gives). Pads bring their PCB pin; named circuit pins take their numbers from pins.
TObjects ShapeObjects(const TItemSource& item, const TShapeSource& shape, const TPinNumbers& pins,
                      TPoint offset, int16_t drawLayer, TToDoc toDoc)
{
  std::vector<TObjects> levels(1);
  for (const TShapeStep& s : shape.Steps) {
    TObjects& out = levels.back();
    const TPoint a = Doc(s.X1 + offset.x, s.Y1 + offset.y, toDoc);
    const TPoint b = Doc(s.X2 + offset.x, s.Y2 + offset.y, toDoc);
    switch (s.Kind) {
    case TShapeStep::TKind::Line: {
      auto line = std::make_unique<TAfxLineObj>();
      line->CreateLine(a, b);
      line->FlipX = b.x < a.x;
      line->FlipY = b.y < a.y;
      SetPen(*line, s, drawLayer);
      out.push_back(std::move(line));
      break;
    }
    case TShapeStep::TKind::Rect: {
      auto rect = std::make_unique<TAfxRectangleObj>();
      rect->CreateRectangle(a, b);
      SetPen(*rect, s, drawLayer);
      out.push_back(std::move(rect));
      break;
    }
    case TShapeStep::TKind::Ellipse: {
      auto e = std::make_unique<TAfxEllipseObj>();
      e->CreateEllipse(a, b);
      SetPen(*e, s, drawLayer);
      out.push_back(std::move(e));
      break;
    }
    case TShapeStep::TKind::Text:
      out.push_back(MakeText(a, s.Text, s.TextSize, s.Layer >= 0 ? s.Layer : drawLayer));
      break;
    case TShapeStep::TKind::Pad:
      out.push_back(MakePad(a, s.PadStyle, s.PadWidth, s.PadHeight, s.PadHole, s.PadOrientation));
      out.push_back(MakePin(a, pkPcb, s.Number));
      break;
    case TShapeStep::TKind::Pin: {
      int16_t number = s.Number;
      if (!s.Text.empty()) {
        const auto it = pins.find(s.Text);
        if (it == pins.end()) Fail(item, "pin '" + s.Text + "' has no number");
        number = it->second;
      }
      out.push_back(MakePin(a, s.PinKind, number));
      break;
    }
    case TShapeStep::TKind::GroupBegin:
      levels.emplace_back();
      break;
    case TShapeStep::TKind::GroupEnd: {
      TObjects children = std::move(levels.back());
      levels.pop_back();
      levels.back().push_back(MakeGroup(std::move(children)));
      break;
    }
    }
  }
  return std::move(levels.front());
}

// The point a circuit symbol is dropped, pasted and turned by: the point nearest the middle of
// its shape (thou) that lies a whole number of tenths of an inch from its first circuit pin.
// The shipped shapes keep their pins on one 0.1" grid, so a symbol whose origin lands on a grid
// point has each pin end on the grid too.
TPoint CircuitOrigin(const TShapeSource& shape)
{
  const TRect e = ShapeExtent(shape);
  TPoint base{0, 0};
  for (const TShapeStep& s : shape.Steps)
    if (s.Kind == TShapeStep::TKind::Pin && IsCircuitPinKind(s.PinKind)) {
      base = {s.X1, s.Y1};
      break;
    }
  return {base.x + FloorTo((e.left + e.right) / 2 - base.x + 50, 100),
          base.y + FloorTo((e.top + e.bottom) / 2 - base.y + 50, 100)};
}

bool HasOriginPin(const TShapeSource& shape)
{
  return std::any_of(shape.Steps.begin(), shape.Steps.end(), [](const TShapeStep& s) {
    return s.Kind == TShapeStep::TKind::Pin && s.PinKind == pkOrigin;
  });
}

// A circuit symbol's objects with its origin pin, unless the shape places one itself.
TObjects CircuitSymbolObjects(const TItemSource& item, const TShapeSource& shape,
                              const TPinNumbers& pins, TPoint offset, int16_t drawLayer)
{
  TObjects objects = ShapeObjects(item, shape, pins, offset, drawLayer, CircuitDoc);
  if (!HasOriginPin(shape)) {
    const TPoint o = CircuitOrigin(shape);
    objects.push_back(MakePin(Doc(o.x + offset.x, o.y + offset.y, CircuitDoc), pkOrigin, 0));
  }
  return objects;
}

std::unique_ptr<TAfxSymbolObj> MakeSymbol(const TItemSource& item, TObjects children)
{
  auto symbol = std::make_unique<TAfxSymbolObj>();
  FillContainer(*symbol, std::move(children));
  symbol->SymbolId = item.SymbolId;
  symbol->MakePcbSymbol = item.MakePcbSymbol;
  symbol->Name = item.SymbolName;
  symbol->Prefix = item.Prefix;
  symbol->Value = item.Value;
  symbol->Supplier = item.Supplier;
  symbol->StockCode = item.StockCode;
  symbol->Notes = item.Notes;
  symbol->UnitCost = item.UnitCost;
  symbol->BomMode = item.BomMode;
  symbol->PcbRotation = item.PcbRotation;
  symbol->PropagateGroupFlags();
  symbol->UpdatePivot();
  return symbol;
}

const TShapeSource& ShapeOf(const TLibrarySet& set, const TItemSource& item)
{
  const TShapeSource* shape = set.FindShape(item.Shape);
  if (!shape) Fail(item, "shape '" + item.Shape + "' is not defined");
  return *shape;
}

// A new document of the current document class with one page, sized around what it will hold.
std::unique_ptr<TAfxDocument> NewItemDocument(const TItemSource& item)
{
  std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  doc->SetSummary(item.Title, "Tessarix", item.Description);
  return doc;
}

// Moves the page's objects so that together they start at ItemPlace, and fits the page to them.
void PlaceOnPage(TAfxDocument& doc, std::vector<std::unique_ptr<TAfxDocumentObj>> objects)
{
  TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const auto& o : objects) {
    r.left = std::min(r.left, o->Bounds.left);
    r.top = std::min(r.top, o->Bounds.top);
    r.right = std::max(r.right, o->Bounds.right);
    r.bottom = std::max(r.bottom, o->Bounds.bottom);
  }
  const int dx = ItemPlace - r.left, dy = ItemPlace - r.top;
  std::vector<TAfxDocumentObj*> placed;
  for (auto& o : objects) {
    o->Bounds = OffsetRect(o->Bounds, dx, dy);
    placed.push_back(doc.AddObjectToPage(doc.FirstPage(), std::move(o)));
  }
  const TPoint size{std::max(MinPageSide, r.Width() + 2 * ItemMargin),
                    std::max(MinPageSide, r.Height() + 2 * ItemMargin)};
  doc.SetPageSize(size, TRect{0, 0, 0, 0});
}

// A footprint whose source draws no picture of the part on the real-world layer shows its
// outline there instead: every component then appears in the real-world view and prints with
// the real components. The outline is one group after the shape's own objects, so the children
// that the program finds by their place (a resistor's bands) keep it.
void AddRealWorldOutline(const TItemSource& item, const TShapeSource& shape, TObjects& objects)
{
  const auto drawsOutline = [](const TShapeStep& s) {
    return s.Layer < 0 && (s.Kind == TShapeStep::TKind::Line ||
                           s.Kind == TShapeStep::TKind::Rect ||
                           s.Kind == TShapeStep::TKind::Ellipse);
  };
  if (std::any_of(shape.Steps.begin(), shape.Steps.end(),
                  [](const TShapeStep& s) { return s.Layer == RealWorldLayer; }) ||
      std::none_of(shape.Steps.begin(), shape.Steps.end(), drawsOutline))
    return;
  TShapeSource outline;
  outline.Steps.push_back({.Kind = TShapeStep::TKind::GroupBegin});
  for (const TShapeStep& s : shape.Steps)
    if (drawsOutline(s)) outline.Steps.push_back(s);
  outline.Steps.push_back({.Kind = TShapeStep::TKind::GroupEnd});
  for (auto& o : ShapeObjects(item, outline, {}, {0, 0}, RealWorldLayer, Doc))
    objects.push_back(std::move(o));
}

std::unique_ptr<TAfxDocument> BuildFootprint(const TLibrarySet& set, const TItemSource& item)
{
  auto doc = NewItemDocument(item);
  const TShapeSource& shape = ShapeOf(set, item);
  TObjects children = ShapeObjects(item, shape, {}, {0, 0}, FrontSilkLayer, Doc);
  AddRealWorldOutline(item, shape, children);
  auto symbol = MakeSymbol(item, std::move(children));
  TObjects objects;
  objects.push_back(std::move(symbol));
  PlaceOnPage(*doc, std::move(objects));
  return doc;
}

std::unique_ptr<TAfxDocument> BuildPart(const TLibrarySet& set, const TItemSource& item)
{
  auto doc = NewItemDocument(item);
  const TShapeSource& shape = ShapeOf(set, item);
  const TRect extent = ShapeExtent(shape);
  // Gate symbols side by side, each on the 0.1" grid.
  const int step = (extent.Width() + GateGap + 99) / 100 * 100;
  TObjects objects;
  for (size_t g = 0; g < item.Gates.size(); ++g) {
    auto symbol = MakeSymbol(
        item, CircuitSymbolObjects(item, shape, item.Gates[g], {int(g) * step, 0}, CircuitLayer));
    symbol->Gate = item.Gates.size() > 1 ? int16_t(g + 1) : int16_t(0);
    objects.push_back(std::move(symbol));
  }
  std::vector<TAfxSymbolObj*> symbols;
  for (auto& o : objects)
    symbols.push_back(static_cast<TAfxSymbolObj*>(o.get()));
  PlaceOnPage(*doc, std::move(objects));
  // The value shows beside each symbol as its label, as the properties dialog would leave it.
  for (TAfxSymbolObj* s : symbols) {
    UpdateSymbolIdentifier(*s);
    s->ArrangeLabels();
  }
  return doc;
}

// Where pin n of a block lies along its top edge (thou): pin 1 at the left corner, pin 2 at the
// right, the others between them.
int ConnectionPinX(const TItemSource& item, int n)
{
  const int x = n == 1 ? 0 : n == 2 ? item.Width : item.Width * (n - 2) / (item.PinCount - 1);
  return x / 50 * 50;
}

// A block's part as placed in its item (thou).
struct TPlacedPart
{
  const TItemSource* source;
  const TShapeSource* shape;
  TRect extent; // the shape's own
  std::string prefix;
  TPoint offset;
  TRect Box() const { return OffsetRect(extent, offset.x, offset.y); }
};

// The part's pins by number where they lie in the block (thou): the circuit symbol's circuit
// pins, or the footprint's pads.
std::map<int16_t, TPoint> PartPinPoints(const TPlacedPart& part, bool circuit)
{
  const TPinNumbers pins = part.source->Gates.empty() ? TPinNumbers{} : part.source->Gates.front();
  std::map<int16_t, TPoint> out;
  for (const TShapeStep& s : part.shape->Steps) {
    int16_t number = 0;
    if (circuit && s.Kind == TShapeStep::TKind::Pin && IsCircuitPinKind(s.PinKind)) {
      number = s.Number;
      if (const auto it = pins.find(s.Text); !s.Text.empty() && it != pins.end())
        number = it->second;
    } else if (!circuit && s.Kind == TShapeStep::TKind::Pad) {
      number = s.Number;
    }
    if (number > 0) out.emplace(number, TPoint{s.X1 + part.offset.x, s.Y1 + part.offset.y});
  }
  return out;
}

// The net of each member a block's nets name; -1 for a pin of no net.
class TBlockNetIndex
{
public:
  explicit TBlockNetIndex(const TItemSource& item)
  {
    for (size_t n = 0; n < item.Nets.size(); ++n)
      for (const TBlockNetMember& m : item.Nets[n].Members)
        nets_[{int(m.Kind), m.Part, m.Pin}] = int(n);
  }
  int Of(TBlockNetMember::TKind kind, int part = -1, int16_t pin = 0) const
  {
    const auto it = nets_.find({int(kind), part, pin});
    return it == nets_.end() ? -1 : it->second;
  }

private:
  std::map<std::tuple<int, int, int16_t>, int> nets_;
};

// Whether a pin of the part would be walled in: none of the grid points beside it lies in the
// block's wiring area outside every other part (a pin inside its own part's box gets a lane out
// of it, and so counts as free there).
bool Cramped(const TItemSource& item, const std::vector<TPlacedPart>& row, size_t upTo, int step)
{
  for (size_t i = 0; i <= upTo; ++i) {
    for (const auto& [number, at] : PartPinPoints(row[i], true)) {
      bool free = false;
      for (const TPoint q : {TPoint{at.x + step, at.y}, TPoint{at.x - step, at.y},
                             TPoint{at.x, at.y + step}, TPoint{at.x, at.y - step}}) {
        bool ok =
            q.x >= step && q.x <= item.Width - step && q.y >= step && q.y <= BlockWiringHeight;
        for (size_t j = 0; j <= upTo && ok; ++j) {
          const TRect b = row[j].Box();
          const bool in = b.left <= q.x && q.x <= b.right && b.top <= q.y && q.y <= b.bottom;
          ok = !in || j == i; // its own part may give it a lane
        }
        free = free || ok;
      }
      if (!free) return true;
    }
  }
  return false;
}

bool Overlaps(const std::vector<TPlacedPart>& row, size_t i)
{
  for (size_t j = 0; j < i; ++j) {
    const TRect a = row[i].Box(), b = row[j].Box();
    if (!(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top))
      return true;
  }
  return false;
}

// Each symbol from the i-th on moves up or down from its row, the nearest places first, until
// it overlaps no part and no pin so far faces a part or the edge; each whole placement is
// offered to accept in turn. True once one is accepted, or when too many were offered.
bool PlaceRowsFrom(const TItemSource& item, std::vector<TPlacedPart>& row,
                   const std::vector<int>& rowY, size_t i, int step,
                   const std::function<bool()>& accept, int& tries)
{
  if (i == row.size()) return ++tries > MaxCircuitPlacements || accept();
  TPlacedPart& p = row[i];
  // A symbol too tall for the rows' band may use the tenth above it.
  const int top = std::max(100, std::min(BlockPartsTop, BlockWiringHeight - p.extent.Height()));
  for (int k = 0; k <= 2 * BlockWiringHeight / 100; ++k) {
    const int dy = (k + 1) / 2 * (k % 2 == 0 ? 100 : -100);
    p.offset.y = FloorTo(rowY[i] + dy - (p.extent.top + p.extent.bottom) / 2, 100);
    if (p.Box().top < top || p.Box().bottom > BlockWiringHeight) continue;
    if (!Overlaps(row, i) && !Cramped(item, row, i, step) &&
        PlaceRowsFrom(item, row, rowY, i + 1, step, accept, tries))
      return true;
  }
  return false;
}

// The circuit symbols in two rows, small ones above and the others below, or each next in the
// row that ends first; a tall symbol stands across both. A free tenth or two lies between
// neighbours, the rows together are centred in the block (or put to one side), and each symbol
// moves up or down from its row until no pin of it faces another part or the block's edge
// across a single step. Every placement goes to accept, until it takes one: false when none
// was taken.
bool PlaceCircuitParts(const TItemSource& item, std::vector<TPlacedPart>& row, int step,
                       const std::function<bool()>& accept)
{
  int tries = 0;
  for (const bool bySize : {true, false})
    for (const int gap : {2 * BlockPartGap, BlockPartGap})
      for (const int side : {0, -1, 1}) {
        int upper = 0, lower = 0;
        std::vector<int> rowY;
        for (TPlacedPart& p : row) {
          const int h = p.extent.Height();
          const bool tall = h > BlockTallPartHeight;
          const bool up = !tall && (bySize ? h <= BlockSmallPartHeight : upper <= lower);
          const int x = tall ? std::max(upper, lower) : up ? upper : lower;
          rowY.push_back(tall ? BlockTallPartY : up ? BlockUpperRowY : BlockLowerRowY);
          p.offset = {FloorTo(x - p.extent.left + 99, 100), 0};
          const int end = p.offset.x + p.extent.right + gap;
          if (tall || up) upper = end;
          if (tall || !up) lower = end;
        }
        const int span = std::max(upper, lower) - gap;
        const int room = item.Width - 2 * BlockPartGap - span;
        if (room < 0) continue;
        const int shift =
            side < 0   ? BlockPartGap + (room >= 100 ? 100 : 0)
            : side > 0 ? FloorTo(item.Width - BlockPartGap - span - (room >= 100 ? 100 : 0), 100)
                       : FloorTo(BlockPartGap + room / 2, 100);
        for (TPlacedPart& p : row)
          p.offset.x += shift;
        tries = 0;
        if (PlaceRowsFrom(item, row, rowY, 0, step, accept, tries) && tries <= MaxCircuitPlacements)
          return true;
      }
  return false;
}

// Where the circuit item's supply pin may lie, best first: 0.3" in from the left edge, where
// the import's wire from it runs up clear of the parts and meets the top rail (which starts that
// far into the first block), unless a connection pin sits above it (the rail would join that
// pin); then a few places further right.
std::vector<TPoint> BlockSupplyPoints(const TItemSource& item, const std::vector<TPlacedPart>& row)
{
  std::vector<TPoint> out;
  for (int x = BlockSupplyX; x < item.Width; x += 100) {
    bool clear = true;
    for (int n = 1; n <= item.PinCount; ++n)
      clear = clear && ConnectionPinX(item, n) != x;
    for (const TPlacedPart& p : row) {
      const TRect b = p.Box();
      clear = clear && !(b.left <= x && x <= b.right && b.top <= BlockSupplyY);
    }
    if (clear) out.push_back({x, BlockSupplyY});
  }
  // A supply wire down the middle of the top edge would cut the room below it in two: the
  // places nearest a side edge come first.
  std::stable_sort(out.begin() + (out.empty() || out[0].x != BlockSupplyX ? 0 : 1), out.end(),
                   [&](TPoint a, TPoint b) {
                     return std::min(a.x, item.Width - a.x) < std::min(b.x, item.Width - b.x);
                   });
  if (out.size() > MaxSupplyPlaces) out.resize(MaxSupplyPlaces);
  return out;
}

// Wires from pin to pin of each net in the circuit item. The chain net alone may run down the
// block's side edges, which the next block's chain shares; the supply's net alone the tenths
// above the supply pin, where the import's rail wire comes down.
TObjects BlockCircuitWires(const TItemSource& item, const std::vector<TPlacedPart>& row,
                           TPoint supply, int step)
{
  const TBlockNetIndex nets(item);
  TBlockRouteProblem p;
  p.Step = step;
  p.Width = item.Width;
  p.Height = BlockWiringHeight;
  for (const TBlockNet& net : item.Nets)
    p.NetNames.push_back(net.Name);
  const int noNet = int(p.NetNames.size()); // ground that no net may use
  for (int n = 1; n <= item.PinCount; ++n)
    p.Pins.push_back({nets.Of(TBlockNetMember::TKind::Connection, -1, int16_t(n)),
                      {ConnectionPinX(item, n), 0}});
  const int supplyNet = nets.Of(TBlockNetMember::TKind::Supply);
  p.Pins.push_back({supplyNet, supply});
  for (size_t i = 0; i < row.size(); ++i) {
    p.Obstacles.push_back(row[i].Box());
    for (const auto& [number, at] : PartPinPoints(row[i], true))
      p.Pins.push_back(
          {nets.Of(TBlockNetMember::TKind::Part, int(i), number), at, int(p.Obstacles.size()) - 1});
  }
  const int chain = nets.Of(TBlockNetMember::TKind::Connection, -1, 1);
  const int sides = chain >= 0 ? chain : noNet;
  p.Reserved.push_back({{0, 0, 0, p.Height}, sides});
  p.Reserved.push_back({{item.Width, 0, item.Width, p.Height}, sides});
  p.Reserved.push_back({{supply.x, 0, supply.x, supply.y - 1}, supplyNet >= 0 ? supplyNet : noNet});
  std::vector<std::vector<std::vector<TPoint>>> routed;
  try {
    routed = RouteBlockNets(p);
  } catch (const std::runtime_error& e) {
    Fail(item, std::string("the circuit item's wiring: ") + e.what());
  }
  TObjects wires;
  for (const auto& net : routed)
    for (const std::vector<TPoint>& corners : net) {
      auto wire = CreateWireBetween(Doc(corners[0].x, corners[0].y, CircuitDoc),
                                    Doc(corners[1].x, corners[1].y, CircuitDoc));
      for (size_t i = 2; i < corners.size(); ++i)
        wire->AppendNode(Doc(corners[i].x, corners[i].y, CircuitDoc));
      wire->RecalcBounds(nullptr, true, 0);
      wires.push_back(std::move(wire));
    }
  return wires;
}

// The PCB item's net connections: each net's pads joined by the shortest tree of straight
// connections, for the router to lay as tracks. The supply's two pads pass the supply on to
// the blocks either side, as pins 1 and 2 do the chain.
TObjects BlockPcbConnections(const TItemSource& item, const std::vector<TPlacedPart>& row)
{
  std::vector<std::map<int16_t, TPoint>> pads;
  for (const TPlacedPart& part : row)
    pads.push_back(PartPinPoints(part, false));
  TObjects out;
  for (const TBlockNet& net : item.Nets) {
    std::vector<TPoint> points;
    bool power = false;
    for (const TBlockNetMember& m : net.Members) {
      switch (m.Kind) {
      case TBlockNetMember::TKind::Connection:
        points.push_back({ConnectionPinX(item, m.Pin), 0});
        power = power || m.Pin == 1 || m.Pin == 2;
        break;
      case TBlockNetMember::TKind::Supply:
        points.push_back({0, BlockSupplyPadY});
        points.push_back({item.Width, BlockSupplyPadY});
        power = true;
        break;
      case TBlockNetMember::TKind::Part: {
        const auto it = pads[size_t(m.Part)].find(m.Pin);
        if (it == pads[size_t(m.Part)].end()) Fail(item, "'" + m.Text + "' has no pad");
        points.push_back(it->second);
        break;
      }
      }
    }
    // Prim's tree: each point in turn joins the nearest one already joined.
    std::vector<bool> joined(points.size(), false);
    if (!points.empty()) joined[0] = true;
    for (size_t added = 1; added < points.size(); ++added) {
      int64_t best = INT64_MAX;
      size_t from = 0, to = 0;
      for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = 0; b < points.size(); ++b)
          if (joined[a] && !joined[b] && DistanceSquared(points[a], points[b]) < best)
            best = DistanceSquared(points[a], points[b]), from = a, to = b;
      joined[to] = true;
      auto connection =
          CreateNetBetween(Doc(points[from].x, points[from].y), Doc(points[to].x, points[to].y));
      connection->Priority = power ? 1 : 0;
      out.push_back(std::move(connection));
    }
  }
  return out;
}

bool NamesSupply(const TItemSource& item)
{
  for (const TBlockNet& net : item.Nets)
    for (const TBlockNetMember& m : net.Members)
      if (m.Kind == TBlockNetMember::TKind::Supply) return true;
  return false;
}

// A block: its outline and name, connection pins along the top edge, the system-block point at
// the top-left, and its parts' symbols in a row, joined by the block's nets. The circuit item
// has the supply pin the import wires to the top rail; the PCB item a wire pad on every
// connection pin and, when the nets name the supply, a supply pad at each side edge.
std::unique_ptr<TAfxDocument> BuildBlock(const TLibrarySet& set, const TItemSource& item,
                                         bool circuit)
{
  auto doc = NewItemDocument(item);
  const int16_t layer = circuit ? CircuitLayer : FrontSilkLayer;
  const TToDoc toDoc = circuit ? TToDoc(CircuitDoc) : TToDoc(Doc);
  // Circuit parts keep their pins on the 0.1" grid of the block's origin; footprints need only
  // the 0.05" grid.
  const int partStep = circuit ? 100 : 50;
  TObjects members;
  TShapeStep outline;
  outline.Layer = layer;
  auto frame = std::make_unique<TAfxRectangleObj>();
  frame->CreateRectangle(Doc(0, 0, toDoc), Doc(item.Width, BlockHeight, toDoc));
  SetPen(*frame, outline, layer);
  members.push_back(std::move(frame));
  members.push_back(MakeText(Doc(50, BlockHeight - 200, toDoc), item.Title, 7, layer));
  members.push_back(MakePin(Doc(0, 0, toDoc), pkSystemBlock, 0));
  for (int n = 1; n <= item.PinCount; ++n) {
    const TPoint at = Doc(ConnectionPinX(item, n), 0, toDoc);
    if (!circuit) members.push_back(MakePad(at, psRoundPad, 90, 90, 40, 0));
    members.push_back(MakePin(at, pkPcb, int16_t(n)));
  }
  if (!circuit && NamesSupply(item))
    for (int x : {0, item.Width})
      members.push_back(MakePad(Doc(x, BlockSupplyPadY), psRoundPad, 90, 90, 40, 0));
  // The parts side by side with a tenth of an inch between them, centred in the block; a row
  // wider than the block would overlap its neighbours.
  std::vector<TPlacedPart> row;
  int total = 0;
  for (const auto& [prefix, id] : item.Parts) {
    const TItemSource* source = circuit ? set.FindPartFor(id) : set.FindFootprint(id);
    if (!source)
      Fail(item, "no " + std::string(circuit ? "part" : "footprint") + " for '" + id + "'");
    const TShapeSource& shape = ShapeOf(set, *source);
    row.push_back({source, &shape, ShapeExtent(shape), prefix, {}});
    total += row.back().extent.Width() + (row.size() > 1 ? BlockPartGap : 0);
  }
  if (total > item.Width - BlockPartGap)
    Fail(item, std::string("the ") + (circuit ? "circuit" : "PCB") + " parts need " +
                   std::to_string(total + BlockPartGap) + " thou, wider than the block");
  // The circuit symbols stand where the wiring finds its way.
  TObjects wires;
  TPoint supply;
  std::string failure = "the circuit symbols do not fit the block in two rows";
  if (circuit) {
    // The 0.1" grid, or the 0.05" grid where the 0.1" one has too little room (or the block
    // says so).
    bool wired = false;
    const std::vector<int> steps =
        item.WiringGrid != 0 ? std::vector<int>{item.WiringGrid} : std::vector<int>{100, 50};
    for (const int step : steps)
      wired = wired || PlaceCircuitParts(item, row, step, [&] {
                for (const TPoint at : BlockSupplyPoints(item, row))
                  try {
                    wires = BlockCircuitWires(item, row, at, step);
                    supply = at;
                    return true;
                  } catch (const ELibrarySourceError& e) {
                    failure = e.what();
                  }
                return false;
              });
    if (!wired) throw ELibrarySourceError(failure);
  } else
    for (int x = (item.Width - total) / 2; TPlacedPart & p : row) {
      p.offset = {FloorTo(x - p.extent.left, partStep),
                  FloorTo(BlockPartsY - (p.extent.top + p.extent.bottom) / 2, partStep)};
      x += p.extent.Width() + BlockPartGap;
    }
  for (const TPlacedPart& p : row) {
    const TPinNumbers pins = p.source->Gates.empty() ? TPinNumbers{} : p.source->Gates.front();
    auto symbol = MakeSymbol(
        *p.source, circuit ? CircuitSymbolObjects(*p.source, *p.shape, pins, p.offset, layer)
                           : ShapeObjects(*p.source, *p.shape, pins, p.offset, layer, Doc));
    symbol->Prefix = p.prefix;
    members.push_back(std::move(symbol));
  }
  if (circuit) {
    members.push_back(MakePin(Doc(supply.x, supply.y, toDoc), pkPower, BlockSupplyPin));
    // The block is dropped and turned by the grid point nearest its middle.
    members.push_back(
        MakePin(Doc(FloorTo(item.Width / 2 + 50, 100), BlockHeight / 2, toDoc), pkOrigin, 0));
    for (auto& wire : wires)
      members.push_back(std::move(wire));
  } else {
    for (auto& connection : BlockPcbConnections(item, row))
      members.push_back(std::move(connection));
  }
  TObjects objects;
  objects.push_back(MakeGroup(std::move(members)));
  PlaceOnPage(*doc, std::move(objects));
  return doc;
}

std::string ReadText(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ELibrarySourceError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

} // namespace

std::unique_ptr<TAfxDocument> BuildItemDocument(const TLibrarySet& set, const TItemSource& item,
                                                bool circuit)
{
  switch (item.Kind) {
  case TItemSource::TKind::Footprint:
    return BuildFootprint(set, item);
  case TItemSource::TKind::Part:
    return BuildPart(set, item);
  case TItemSource::TKind::Block:
    return BuildBlock(set, item, circuit);
  }
  return nullptr;
}

TLibrarySet ReadLibrarySources(const std::string& folder)
{
  const QDir dir(QString::fromStdString(folder));
  if (!dir.exists()) throw ELibrarySourceError(folder + ": no such folder");
  TLibrarySet set;
  for (const QFileInfo& f : dir.entryInfoList({"*.txt"}, QDir::Files, QDir::Name)) {
    const std::string path = f.filePath().toStdString();
    ParseLibrarySource(ReadText(path), f.fileName().toStdString(), set);
  }
  CheckLibrarySet(set);
  return set;
}

int WriteLibraries(const TLibrarySet& set, const std::string& folder)
{
  const QDir target(QString::fromStdString(folder));
  if (!target.exists() && !QDir().mkpath(target.path()))
    throw ELibrarySourceError(folder + ": cannot be made");
  int written = 0;
  for (const TLibrarySource& source : set.Libraries) {
    // The file is built beside its final name and moved over it once complete.
    const QString finalPath = target.filePath(QString::fromStdString(source.FileName) + ".LIB");
    const QString partPath = finalPath + ".part";
    QFile::remove(partPath);
    TAfxLibrary library;
    library.FilePath = partPath.toStdString();
    library.Title = source.Title;
    library.Author = source.Author;
    library.Description = source.Description;
    library.Category = int16_t(source.Category);
    library.Shown = source.Shown;
    WriteLibraryHeader(library, true);
    const auto add = [&](const TItemSource& item, bool circuit) {
      std::unique_ptr<TAfxDocument> doc = BuildItemDocument(set, item, circuit);
      TAfxLibraryItem& entry =
          AppendLibraryRecord(library, DocumentRecordBytes(*doc), DocumentSymbolName(*doc));
      entry.Name = item.Title;
      entry.Description = item.Description;
      entry.Group = int16_t(source.Category);
      ++written;
    };
    const auto isNamed = [&](const std::string& name) {
      return QString::fromStdString(name).compare(QString::fromStdString(source.FileName),
                                                  Qt::CaseInsensitive) == 0;
    };
    for (const TItemSource& item : set.Items) {
      if (item.Kind != TItemSource::TKind::Block) {
        if (isNamed(item.Library)) add(item, false);
      } else if (isNamed(set.BlockPcbLibrary)) {
        add(item, false);
      } else if (isNamed(set.BlockCircuitLibrary) && !item.PcbOnly) {
        add(item, true);
      }
    }
    WriteLibraryHeader(library, false);
    // The finished file replaces the earlier one through the safe-save stream, which keeps
    // that one until every byte of the new one is written.
    try {
      TSafeFileStream out(finalPath.toStdString(), false);
      out.Bytes() = ReadFileBytes(partPath.toStdString());
      out.Commit();
    } catch (const ETsxError&) {
      QFile::remove(partPath);
      throw ELibrarySourceError(finalPath.toStdString() + ": cannot be written");
    }
    QFile::remove(partPath);
  }
  return written;
}

} // namespace tsx
