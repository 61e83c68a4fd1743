/*
 * Builds one view of an exchange file, the PCB or the circuit diagram, in the import document.
 * Library parts are pasted side by side, links become curves or wires, components are numbered,
 * and the design is then moved to its place on the page and given its texts. The steps share
 * TDesignAndMakeState and depend on their order: pin positions recorded while placing guide the
 * links, and the arranged bounds guide the notes. The first build creates the document and a later
 * one adds to it, with FirstNewObject marking where the current build's objects begin. Notes are
 * written in the last build only.
 */
#include "import/design_and_make/design_and_make_build.h"

#include "drawing/groups/convert_text.h"
#include "drawing/groups/group_obj.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/design_and_make/block_value_text.h"
#include "import/design_and_make/design_and_make_import.h"
#include "import/design_and_make/design_and_make_state.h"
#include "import/design_and_make/half_grid.h"
#include "import/design_and_make/import_part_items.h"
#include "import/design_and_make/sys_spline.h"
#include "import/exchange/exchange_block_kinds.h"
#include "import/exchange/zqx_file.h"
#include "import/make_pcb/component_placement.h"
#include "import/conversion/import_document.h"
#include "import/make_pcb/conversion_document.h"
#include "pcb/circuit/junction_upkeep.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_commands.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pcb_layers.h"
#include "platform/muldiv.h"
#include "platform/number_text.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace tsx {

namespace {

constexpr const char* MoistureProbeItem = "Input.MoistureProbe";
constexpr size_t CaptionLength = 80;

constexpr uint8_t KindPower = 1, KindPowerDual = 2, KindMoisture = 9, KindMoistureInverted = 10,
                  KindAstable = 22, KindCounter = 24, KindMonostable = 29, KindLedRed = 48,
                  KindLedGreen = 50, KindSegment = 53;
// Supply pins of the circuit parts, wired to the top rail.
constexpr int16_t BlockSupplyPinNumber = 99;
constexpr int HalfGridMargin = 91;
// Upward distances above the row of parts: the first link wire runs 91 over it, each further one
// 46 higher, and the supply rail lies above them.
constexpr int LinkChannelStep = 46, LinkChannelClearance = 91, TopRailClearance = 183;
constexpr int ProbeStep = 1183, ProbeGap = 182;
constexpr int BoardTitleGap = 85;
constexpr int CurvedLinkRise = 300;
constexpr TColor CurvedLinkColour = 0x0000FF00; // green

// Needs state.Document, so it may be called only after the first build has created it.
TAfxDocumentPage& Page(TDesignAndMakeState& state)
{
  return *state.Document->FirstPage();
}

bool PinExists(TPoint p)
{
  return p != MissingPinPosition;
}

// Pin n (1..32) of the block as placed; missing outside 1..32.
TPoint BlockPin(const TZQXBlock& block, int n)
{
  if (n < 1 || n > TZQXBlock::PinCount) return MissingPinPosition;
  // Links count pins from 1 and the block stores them from 0: pin 12 is position 11.
  return block.PinPosition(n - 1);
}

// Gives a copy of the pointers in page order, so a caller may add or ungroup objects while going
// through the result. The page still owns the objects.
template <class T> std::vector<T*> NewObjectsOf(TDesignAndMakeState& state)
{
  std::vector<T*> out;
  const auto& objects = Page(state).Objects;
  for (size_t i = state.FirstNewObject; i < objects.size(); ++i)
    if (auto* t = dynamic_cast<T*>(objects[i].get())) out.push_back(t);
  return out;
}

TRect NewObjectsBounds(TDesignAndMakeState& state)
{
  const auto& objects = Page(state).Objects;
  if (state.FirstNewObject >= objects.size()) return {};
  // Starts from the first object's bounds, not from an empty rectangle, which would pull the
  // page's corner into the result.
  TRect r = objects[state.FirstNewObject]->Bounds;
  for (size_t i = state.FirstNewObject; i < objects.size(); ++i)
    r = WidenRect(r, objects[i]->Bounds);
  return r;
}

// The wire's nodes are document points until RecalcBounds fits its bounds round them, once.
void AddWire(TDesignAndMakeState& state, std::unique_ptr<TWireObj> wire)
{
  wire->RecalcBounds(state.View, true, 0);
  state.Document->AddObject(std::move(wire));
}

// ---- The document ------------------------------------------------------------------------------

void CreateImportDocumentAndView(TDesignAndMakeState& state)
{
  StepProgressWithText("Creating document");
  TAfxDocument* doc = CreateImportDocument();
  // The limit of 80 covers the whole title: "Untitled from " takes 14, leaving 66 for the source
  // name.
  if (!state.Current->SourceName.empty())
    doc->DisplayTitle = ("Untitled from " + state.Current->SourceName).substr(0, CaptionLength);
  state.Document = doc;
  // Without a view the document is all the build needs; state.View is left as it was.
  if (state.Headless) return;
  {
    BeginMdiClientFreeze();
    // Ends the freeze when the block is left, also when making the view throws. It must be over
    // before the captions and the main window are updated below.
    struct TThaw
    {
      ~TThaw() { EndMdiClientFreeze(); }
    } thaw;
    try {
      state.View = CreateImportView(*doc);
    } catch (...) {
      state.Document = nullptr; // freed with the view that could not be made
      throw;
    }
  }
  doc->UpdateAllViewCaptions();
  UpdateMainWindowNow();
}

// ---- Placing the blocks ------------------------------------------------------------------------

TAfxGroupObj* FirstGroupOf(TAfxDocument& item)
{
  for (auto& o : item.FirstPage()->Objects)
    if (auto* g = dynamic_cast<TAfxGroupObj*>(o.get())) return g;
  return nullptr;
}

int IndexOnPage(TAfxDocument& item, const TAfxDocumentObj* object)
{
  return item.FirstPage()->IndexOf(object);
}

// Answers false after the report when a part cannot be found or loaded.
bool PlaceBlocks(TDesignAndMakeState& state, bool circuit)
{
  TZQXFile& file = *state.Current;
  state.XCursor = file.Layout == 1 ? ImportLeftLayout1 : ImportLeftLayout0;
  state.MoistureBlocks = 0;
  // A block that places nothing has no pins for links to reach.
  for (int i = 0; i < file.BlockCount(); ++i)
    for (int j = 0; j < TZQXBlock::PinCount; ++j)
      file.Block(i)->SetPinPosition(j, MissingPinPosition);
  for (int i = 0; i < file.BlockCount(); ++i) {
    TZQXBlock& block = *file.Block(i);
    StepProgressWithText("Placing components");
    // Kind 0 is an empty block: it takes no room in the row.
    if (block.Kind == 0) continue;
    const std::string name = ExchangeBlockKindName(block.Kind);
    int index = 0;
    if (!FindPartLibraryItem(circuit, name, index) ||
        !LoadPartLibraryItem(state, PartLibraryName(circuit), index)) {
      state.ReportError(MissingLibraryItemPrefix + name);
      state.Failed = true;
      return false;
    }
    TAfxGroupObj* part = FirstGroupOf(*state.Item);
    if (!part) continue;
    std::array<TPoint, TZQXBlock::PinCount> pins;
    for (int j = 0; j < TZQXBlock::PinCount; ++j)
      pins[size_t(j)] = SymbolPinPositionByKind(*part, pkPcb, int16_t(j + 1));
    // A part's width is the distance from PCB pin 1 to pin 2, not that of its bounds: pins at x
    // 100 and 1100 move the cursor by 1000. A part without both pins does not move it, apart from
    // the snapping.
    const int width = PinExists(pins[0]) && PinExists(pins[1]) ? pins[1].x - pins[0].x : 0;
    // The system block pin numbered 0 is the part's reference point, the one that lands on the
    // cursor.
    const TPoint origin = SymbolPinPositionByKind(*part, pkSystemBlock, 0);
    const TPoint target{state.XCursor, ImportRowTop};
    // Tested before pasting, so a part that would leave the document's co-ordinates is not added.
    if (!PlacementFits(OffsetRect(part->Bounds, target.x - origin.x, target.y - origin.y))) {
      state.ReportError(DesignTooLarge);
      state.Failed = true;
      return false;
    }
    TAfxDocumentObj* placed = PastePartAt(state, target, origin, IndexOnPage(*state.Item, part));
    // Done while the pasted part is still a group, since AddLinks dissolves it. Only direct
    // members are looked at, and their order is the one that FindBlockSymbol counts in.
    if (auto* group = dynamic_cast<TAfxCustomGroupObj*>(placed))
      for (auto& member : group->Children)
        if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(member.get())) block.AddSymbol(symbol);
    for (int j = 0; j < TZQXBlock::PinCount; ++j) {
      const TPoint p = pins[size_t(j)];
      // The same shift as the part itself: a pin at x 150 in a part with its reference at 50,
      // pasted at 2000, ends at 2100. Missing pins are not shifted, or they would no longer be
      // recognised as missing.
      if (PinExists(p))
        block.SetPinPosition(j, {p.x + target.x - origin.x, p.y + target.y - origin.y});
    }
    state.XCursor = SnapToHalfGrid(state.XCursor + width);
    if (block.Kind == KindMoisture || block.Kind == KindMoistureInverted) ++state.MoistureBlocks;
  }
  return true;
}

// ---- Links -------------------------------------------------------------------------------------

bool DrawnInCircuit(const TZQXLink& link)
{
  if (link.FromBlock->Kind == KindSegment || link.ToBlock->Kind == KindSegment) return false;
  if (link.FromBlock->Kind == KindCounter) {
    const int p = link.FromPin;
    return p == 6 || p == 7 || p == 8 || p == 9 || p == 12;
  }
  return true;
}

// Draws the link as a curve through three points: both pins and a middle point raised by at least
// the fixed rise. From (0, 0) to (600, 300) the middle has x 300 and y 100 - 300 = -200, less a
// random amount with range 150 + 100. The 100 keeps that range above zero for level pins.
std::unique_ptr<TAfxPolygonObj> CreateCurvedLink(TPoint p1, TPoint p2)
{
  const int dy = p2.y - p1.y;
  const TPoint m{p1.x + MulDiv(p2.x - p1.x, 1, 2), p1.y + MulDiv(dy, 1, 3) - CurvedLinkRise -
                                                       Random(MulDiv(std::abs(dy), 1, 2) + 100)};
  TSysSpline spline;
  for (TPoint p : {p1, m, p2})
    spline.AddNode(p);
  const int steps = spline.StepCount();
  std::vector<TPoint> nodes;
  // Runs up to and including steps, so the last node is the end of the curve. The polygon below
  // needs at least two nodes, so the step count must not be 0.
  for (int i = 0; i <= steps; ++i) {
    const TSplinePoint s = spline.Evaluate(double(i) / steps);
    nodes.push_back({int(std::lround(s.x)), int(std::lround(s.y))});
  }
  auto polygon = std::make_unique<TAfxPolygonObj>();
  polygon->CreatePolygon(nodes[0], nodes[1]);
  for (size_t i = 2; i < nodes.size(); ++i)
    polygon->AddNode(nodes[i]);
  polygon->UpdateBoundsFromNodes();
  polygon->PenColour = CurvedLinkColour;
  polygon->PenWidth = 1;
  polygon->PenStyle = 0;
  polygon->BrushColour = 0;
  polygon->BrushStyle = 1;
  polygon->Layer = DesignLayer;
  // Left open, or a straight line would join the two pins as well.
  polygon->Closed = 0;
  return polygon;
}

// In a PCB the links become curves from pin to pin; in a circuit diagram they become wires over
// the row of parts, followed by the two supply rails. Links with a block or a pin missing are
// passed over.
void AddLinks(TDesignAndMakeState& state, bool circuit)
{
  TZQXFile& file = *state.Current;
  state.Groups = NewObjectsOf<TAfxGroupObj>(state);
  TRect rail;
  const bool hasRail = !state.Groups.empty();
  if (hasRail) {
    // Taken before the groups are dissolved, and as copies. A first part at left 1000 and top 500
    // and a last part ending at 5000 give a rail from 1274 to 4954, with top 546 and bottom 2374.
    const TRect f = state.Groups.front()->Bounds, l = state.Groups.back()->Bounds;
    rail = {f.left + 274, f.top + 46, l.right - 46, f.top + 1874};
  }
  // Brings the parts' members onto the page itself, where the supply pins are looked for below and
  // DeleteLoosePins finds them later.
  for (TAfxGroupObj* group : state.Groups)
    UngroupIntoDocument(*state.Document, *group);
  state.Groups.clear();

  for (int i = 0; i < file.LinkCount(); ++i) {
    const TZQXLink& link = *file.Link(i);
    if (!link.FromBlock || !link.ToBlock) continue;
    const TPoint from = BlockPin(*link.FromBlock, link.FromPin);
    const TPoint to = BlockPin(*link.ToBlock, link.ToPin);
    if (!PinExists(from) || !PinExists(to)) continue;
    if (!circuit) {
      state.Document->AddObject(CreateCurvedLink(from, to));
      continue;
    }
    if (!hasRail || !DrawnInCircuit(link)) continue;
    // Each link gets its own height, so that the horizontal stretches do not lie on each other:
    // with rail.top at 1000 they run at 909, 863 and 817 before snapping.
    const int y = rail.top - LinkChannelClearance - state.LinkChannelOffset;
    state.LinkChannelOffset += LinkChannelStep;
    // Four nodes: up from the first pin, across at the link's height and down to the second pin.
    auto wire = CreateWireBetween(SnapToHalfGrid(from), SnapToHalfGrid(TPoint{from.x, y}));
    wire->AppendNode(SnapToHalfGrid(TPoint{to.x, y}));
    wire->AppendNode(SnapToHalfGrid(to));
    AddWire(state, std::move(wire));
  }
  if (!circuit || !hasRail) return;

  // Comes after the loop, when the number of wires is known. Three links leave an offset of 138,
  // and 183 more puts the top rail at 1000 - 321 = 679. ArrangedRect uses the same offset to make
  // room for the diagram.
  state.LinkChannelOffset += TopRailClearance;
  const int top = rail.top - state.LinkChannelOffset;
  AddWire(state, CreateWireBetween({rail.left, top}, {rail.right, top}));
  AddWire(state, CreateWireBetween({rail.left, rail.bottom}, {rail.right, rail.bottom}));
  // Collected before the loop because AddWire adds to the page's objects while the pins are being
  // visited.
  const std::vector<TPinObj*> pins = NewObjectsOf<TPinObj>(state);
  for (auto it = pins.rbegin(); it != pins.rend(); ++it) {
    const TPinObj& pin = **it;
    if (pin.PinKind != pkPower || pin.PinNumber != BlockSupplyPinNumber) continue;
    const TPoint c = pin.Centre();
    AddWire(state, CreateWireBetween(SnapToHalfGrid(c), SnapToHalfGrid(TPoint{c.x, top})));
  }
}

// ---- The PCB part's extras ---------------------------------------------------------------------

void AddBoardTitle(TDesignAndMakeState& state)
{
  const TRect r = NewObjectsBounds(state);
  auto made = std::make_unique<TAfxTextObj>();
  made->CreateText({r.left, r.top, r.left + 1, r.top + 1}, "");
  made->FontName = "Arial";
  made->FontSize = 10;
  made->FontStyle = 0;
  made->TextColour = 0;
  TAfxTextObj* text = made.get();
  state.Document->AddObject(std::move(made));
  // Set once the text is in the document; the size read in the next line depends on it.
  text->SetText(state.Current->BoardTitle);
  const int w = text->Bounds.Width(), h = text->Bounds.Height();
  const int centre = r.left + r.Width() / 2;
  text->Bounds = NormalizeRect(
      {centre - w / 2, r.top - h - BoardTitleGap, centre + w / 2, r.top - BoardTitleGap});
  // Outlines on the solder side are seen through the board, so they are flipped to read correctly
  // on the copper. Without a group the title stays a plain text.
  if (TAfxGroupObj* etched = ConvertTextObjectToOutlines(*text)) {
    etched->Flip(true, false);
    etched->SetLayer(SolderLayer);
  }
}

// Encloses the design, the title included as it was added earlier, with 91 on each side before the
// corners are snapped. The document owns the board; the returned pointer is for the caller to
// measure or delete.
TBoardObj* AddImportBoard(TDesignAndMakeState& state)
{
  TRect r = InflateRect(NewObjectsBounds(state), HalfGridMargin, HalfGridMargin);
  const TPoint topLeft = SnapToHalfGrid(TPoint{r.left, r.top});
  const TPoint bottomRight = SnapToHalfGrid(TPoint{r.right, r.bottom});
  auto board = CreateVazarAdiro({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
  TBoardObj* raw = board.get();
  state.Document->AddObject(std::move(board));
  return raw;
}

// Places one probe for each moisture block in a row right of the board, level with its top: a
// board ending at 5000 gives x 5182, then 6365 before snapping. A probe that cannot be found or
// loaded is left out and the build goes on, unlike a missing part in PlaceBlocks.
void AddMoistureProbes(TDesignAndMakeState& state, const TBoardObj& board)
{
  int x = board.Bounds.right + ProbeGap;
  for (int i = 0; i < state.Current->BlockCount(); ++i) {
    const uint8_t kind = state.Current->Block(i)->Kind;
    if (kind != KindMoisture && kind != KindMoistureInverted) continue;
    int index = 0;
    if (!FindPartLibraryItem(false, MoistureProbeItem, index) ||
        !LoadPartLibraryItem(state, PartLibraryName(false), index))
      continue;
    const auto& objects = state.Item->FirstPage()->Objects;
    auto* probe = objects.empty() ? nullptr : dynamic_cast<TAfxGroupObj*>(objects.front().get());
    if (!probe) continue;
    const TPoint origin = SymbolPinPositionByKind(*probe, pkSystemBlock, 0);
    TAfxDocumentObj* placed = PastePartAt(state, {x, board.Bounds.top}, origin, 0);
    x = SnapToHalfGrid(x + ProbeStep);
    if (auto* group = dynamic_cast<TAfxGroupObj*>(placed))
      UngroupIntoDocument(*state.Document, *group);
  }
}

// Removes pins that lie directly on the page; those inside symbols are not visited. It must follow
// AddLinks, which wires the supply pins. Going backwards keeps the indexes still to come valid
// when an object leaves the list.
void DeleteLoosePins(TDesignAndMakeState& state)
{
  auto& objects = Page(state).Objects;
  for (size_t i = objects.size(); i-- > state.FirstNewObject;)
    if (auto* pin = dynamic_cast<TPinObj*>(objects[i].get())) pin->Delete();
}

// ---- Arranging ---------------------------------------------------------------------------------

// Where the design goes: its bounds' size, turned a quarter in layout 1, placed at the page's
// corner and moved by what goes above and beside it.
TRect ArrangedRect(const TDesignAndMakeState& state, uint8_t layout, const TRect& bounds)
{
  const TZQXFile& file = *state.Current;
  const bool heading = !file.Heading.empty();
  const bool creationLine = (file.Flags & ZqxShowCreationLine) != 0;
  const bool firstWithCircuit = state.BuildNumber == 1 && (file.Flags & ZqxBuildCircuitDiagram);
  const bool second = state.BuildNumber == 2;
  const int w = bounds.Width(), h = bounds.Height();
  TRect r;
  int dx = 0, dy = 0;
  if (layout == 1) {
    // Width and height change places for the quarter turn: a design 4000 wide and 2000 high gets a
    // place 2000 wide and 4000 high.
    r = {ImportLeftLayout1, ImportRowTop, ImportLeftLayout1 + h, ImportRowTop + w};
    if (heading) dy += 274;
    if (creationLine) dy += 137;
    if (firstWithCircuit) dy -= 137;
    // A second design goes to the right of the first here; in the other layout it goes below.
    if (second) {
      dx += 2468;
      dy += 183;
    }
    dy += 183;
  } else {
    r = {ImportLeftLayout0, ImportRowTop, ImportLeftLayout0 + w, ImportRowTop + h};
    if (firstWithCircuit) dx -= 274;
    if (heading) dy += 274;
    if (creationLine) dy += 137;
    // With a heading and a creation line the shift is 274 + 137 + 46 + 91 = 548.
    if (heading || creationLine) dy += 46;
    dy += 91;
    // The offset adds the height of the link wires and the top rail, so that a circuit diagram
    // with many links stays clear of the design above it.
    if (second) dy += 2194 + state.LinkChannelOffset;
  }
  return OffsetRect(r, dx, dy);
}

// Answers false, with the design left where it was built, when the arranged design would leave
// the co-ordinates a document holds.
bool ArrangeImportedDesign(TDesignAndMakeState& state, uint8_t layout)
{
  TAfxDocumentPage& page = Page(state);
  state.Design = {};
  if (state.FirstNewObject >= page.Objects.size()) return true;
  const TRect bounds = NewObjectsBounds(state);
  const TRect r = ArrangedRect(state, layout, bounds);
  // The group keeps its reference size in 16 bits, so the size is tested along with the place,
  // before any object is taken from the page.
  if (!PlacementFits(r) || bounds.Width() > INT16_MAX || bounds.Height() > INT16_MAX) return false;
  auto made = std::make_unique<TAfxGroupObj>();
  made->CreateRect(bounds);
  made->ReferenceWidth = int16_t(bounds.Width());
  made->ReferenceHeight = int16_t(bounds.Height());
  // A separate list, as taking objects off the page shortens the one being read.
  std::vector<TAfxDocumentObj*> members;
  for (size_t i = state.FirstNewObject; i < page.Objects.size(); ++i)
    members.push_back(page.Objects[i].get());
  for (TAfxDocumentObj* o : members) {
    state.Document->DeselectInViews(o);
    std::unique_ptr<TAfxDocumentObj> owned = state.Document->RemoveObjectFromPage(&page, o);
    // Members are placed relative to the group's corner: left 1500 in bounds that start at 1000
    // becomes 500.
    owned->Bounds = OffsetRect(owned->Bounds, -bounds.left, -bounds.top);
    made->AppendChild(std::move(owned));
  }
  made->UpdateGroupPivot();
  made->UpdateFromChildren();
  TAfxGroupObj* group = made.get();
  state.Document->AddObject(std::move(made));

  if (layout == 1) {
    group->RotateRight();
    ApplicationHook().ObjectsMoved();
  }
  // Follows the turn, because the rectangle already has its sides exchanged for layout 1.
  group->SetBounds(r, nullptr);
  // Read back before the group is dissolved; PlaceNotesCursor starts the notes from it.
  state.Design = group->Bounds;
  UngroupIntoDocument(*state.Document, *group);
  return true;
}

// ---- Texts -------------------------------------------------------------------------------------

void AddHeadingAndCreationLine(TDesignAndMakeState& state)
{
  const TZQXFile& file = *state.Current;
  TNotesWriter& notes = state.Notes;
  notes.X = ImportLeftLayout0;
  notes.Y = ImportRowTop;
  notes.ColumnTop = ImportRowTop;
  if (!file.Heading.empty()) notes.AddNoteText(file.Heading, 16, NoteBold, 0);
  const bool showCreation = (file.Flags & ZqxShowCreationLine) != 0;
  std::string line;
  // The creation time needs its flag, the author does not: with the flag off an author still gives
  // "By ..." and a time alone gives no line.
  if (!file.Author.empty() && !file.CreationTime.empty() && showCreation)
    line =
        "Created by " + file.Author + " at " + file.CreationTime + " from " + file.SourceName + ".";
  else if (!file.Author.empty())
    line = "By " + file.Author + ".";
  else if (!file.CreationTime.empty() && showCreation)
    line = "Created at " + file.CreationTime + " from " + file.SourceName + ".";
  if (!line.empty()) notes.AddNoteLine(line);
}

// Layout 1 puts the notes right of the design, layout 0 below it. With the design's bottom at 5000
// the first column starts at 5091 and later ones at 5457. Runs after the heading has been written,
// as it moves the same cursor.
void PlaceNotesCursor(TDesignAndMakeState& state)
{
  const TZQXFile& file = *state.Current;
  TNotesWriter& notes = state.Notes;
  if (file.Layout == 1) {
    notes.X = state.Design.right + 457;
    notes.Y = ImportRowTop + (file.Heading.empty() ? 0 : 366);
  } else if (file.Layout == 0) {
    notes.X = ImportLeftLayout0;
    notes.Y = state.Design.bottom + 91;
    notes.ColumnTop = notes.Y + 366;
  }
}

void SetBlockValue(const TZQXBlock& block, const char* prefix, int n, const std::string& value)
{
  TAfxSymbolObj* symbol = FindBlockSymbol(block, prefix, n);
  if (!symbol) return;
  // The label is set from the shortened value, so that both hold the same text.
  symbol->Value = value.substr(0, SymbolValueLength);
  symbol->SetLabelText(ValueSlot, symbol->Value);
}

// Fills in values through the symbols recorded while placing, so it has no effect on a block
// without them. Supply voltages are shown in the circuit diagram only; resistors and capacitors
// get theirs in both builds.
void SetComponentValues(TDesignAndMakeState& state, bool circuit)
{
  const TZQXFile& file = *state.Current;
  const std::string volts = std::to_string(file.SupplyVoltage) + "V";
  for (int i = 0; i < file.BlockCount(); ++i) {
    const TZQXBlock& b = *file.Block(i);
    if (b.Kind == KindPower && circuit) {
      SetBlockValue(b, "TB", 0, volts);
    } else if (b.Kind == KindPowerDual && circuit) {
      SetBlockValue(b, "TB", 0, volts);
      SetBlockValue(b, "TB", 1, volts);
    } else if (b.Kind == KindAstable && b.TextCount > 2) {
      SetBlockValue(b, "R", 0, ResistanceText(b.Text(0)));
      SetBlockValue(b, "R", 1, ResistanceText(b.Text(1)));
      SetBlockValue(b, "C", 0, CapacitanceText(b.Text(2)));
    } else if (b.Kind == KindMonostable && b.TextCount > 1) {
      SetBlockValue(b, "R", 0, ResistanceText(b.Text(0)));
      SetBlockValue(b, "C", 0, CapacitanceText(b.Text(1)));
    } else if (b.Kind >= KindLedRed && b.Kind <= KindLedGreen && b.TextCount >= 1) {
      SetBlockValue(b, "R", 0, ResistanceText(b.Text(0)));
    }
  }
}

void RunBuild(TDesignAndMakeState& state, bool circuit)
{
  TZQXFile& file = *state.Current;
  if (state.BuildNumber == 1) CreateImportDocumentAndView(state);
  // Must follow the creation of the document and come before the first part is pasted; later steps
  // take everything from this index on as their own.
  state.FirstNewObject = Page(state).Objects.size();
  BeginProgress(circuit ? "Converting to circuit diagram" : "Converting to PCB");
  SetProgressMax(int16_t(file.BlockCount() + 4));
  if (!PlaceBlocks(state, circuit)) return;
  StepProgressWithText("Wiring circuit");
  AddLinks(state, circuit);
  StepProgressWithText("Numbering components");
  // Numbering comes before the notes, which quote the labels.
  LinkComponentParts(*state.Document);
  RenumberComponents(*state.Document, false, false);
  if (!circuit && !file.BoardTitle.empty()) AddBoardTitle(state);
  if (!circuit) StepProgressWithText("Adding VazarAdiro");
  // A circuit diagram gets a board as well: its margin counts in the bounds that are arranged, and
  // it is deleted once the design is in place.
  TBoardObj* board = AddImportBoard(state);
  if (!circuit && state.MoistureBlocks > 0) AddMoistureProbes(state, *board);
  DeleteLoosePins(state);
  if (!ArrangeImportedDesign(state, file.Layout)) {
    state.ReportError(DesignTooLarge);
    state.Failed = true;
    return;
  }
  state.Notes.Document = state.Document;
  state.Notes.Layout = file.Layout;
  if (state.BuildNumber == 1) AddHeadingAndCreationLine(state);
  PlaceNotesCursor(state);
  if (circuit) {
    board->Delete();
    auto& objects = Page(state).Objects;
    // The arranged position need not lie on the half grid, so symbols and wires are aligned again
    // after the move.
    for (size_t i = state.FirstNewObject; i < objects.size(); ++i) {
      TAfxDocumentObj* o = objects[i].get();
      if (dynamic_cast<TAfxSymbolObj*>(o) || dynamic_cast<TWireObj*>(o)) SnapObjectToHalfGrid(*o);
    }
  }
  SetComponentValues(state, circuit);
  // An earlier build ends here, since the notes belong after the last design.
  if (!state.LastBuild) return;
  StepProgressWithText("Adding information");
  AddConstructionNotes(state.Notes, file);
  // Junctions depend on where wires meet, so they are worked out after the final snapping.
  if (circuit) UpdateJunctions(*state.Document, state.View);
  StepProgressWithText("Initializing circuit");
  CompleteProgress();
  ApplicationHook().EditClearSelection();
  ApplicationHook().RestoreDefaultTool();
}

} // namespace

// Runs one build; the caller sets the file, and whether it is the last, in the state. BuildNumber
// goes up even when the build fails.
void BuildDesignAndMakeDocument(TDesignAndMakeState& state, bool circuit)
{
  ++state.BuildNumber;
  const TZQXFile& file = *state.Current;
  if (file.BlockCount() == 0) {
    state.ReportError(EmptyExchangeCircuit);
    state.Failed = true;
    return;
  }
  // Looks up the parts of the whole file first, so a missing one is reported before a document is
  // created or added to.
  for (int i = 0; i < file.BlockCount(); ++i) {
    const TZQXBlock& block = *file.Block(i);
    int index = 0;
    if (block.Kind != 0 &&
        !FindPartLibraryItem(circuit, ExchangeBlockKindName(block.Kind), index)) {
      state.ReportError(MissingPartLibraryItems);
      state.Failed = true;
      return;
    }
  }
  // Frees the loaded library item and ends the progress display on a normal return, a failed build
  // and an exception alike. The checks above return before it exists, when no progress has begun.
  struct TCleanUp
  {
    TDesignAndMakeState& state;
    ~TCleanUp()
    {
      state.Item.reset();
      state.Groups.clear();
      EndProgress();
    }
  } cleanUp{state};
  TWaitCursorScope wait;
  RunBuild(state, circuit);
}

} // namespace tsx
