/*
 * Implements the circuit symbol: a group of drawn children with part data, text labels that live
 * beside it as page objects, and links to partner symbols. LabelSlots holds indexes into Labels,
 * so list and slots must change together, which AttachLabel and RemoveLabel see to. File records
 * store labels as object references, while clipboard records store labels and partners as offsets
 * in a list, which AfterPaste turns back into pointers. UpdatePivot has to follow any change of
 * children, bounds or turns. The properties dialog and the resistor bands are reached through
 * handlers set from outside.
 */
#include "pcb/circuit/symbol_obj.h"

#include "drawing/groups/group_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/app/clipboard_objects.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <utility>

namespace tsx {

namespace {

// The tags of the record's optional fields, in the order they must come.
constexpr uint8_t TagPcbRotation = 11, TagMakePcbSymbol = 10, TagZadevIvoziz = 9,
                  TagCurrentForm = 8;
// The old record form carried a symbol ID only for these modes.
constexpr uint8_t OldModeWithIdA = 3, OldModeWithIdB = 7;
// The label font's style bits: bold 1, italic 2.
constexpr uint8_t LabelIdentifierStyle = 3, LabelPlainStyle = 0;
// Where ArrangeLabel puts a label beside its symbol.
constexpr int LabelAboveNudge = 20, LabelBelowNudge = 10, LabelBelowGap = 20, LabelRightGap = 40,
              LabelRightIdentifierDrop = 10;

// Built on first use and empty until a handler is set, so it does not depend on the order in which
// statics are initialised.
TSymbolPropertiesHandler& PropertiesHandler()
{
  static TSymbolPropertiesHandler handler;
  return handler;
}

TResistorBandsUpdater& BandsUpdater()
{
  static TResistorBandsUpdater updater;
  return updater;
}

// Cuts by bytes, to keep a text within the length its field allows.
std::string Cut(std::string s, size_t capacity)
{
  if (s.size() > capacity) s.resize(capacity);
  return s;
}

TLabelPlacement ReadPlacement(TStream& s)
{
  TLabelPlacement p;
  p.Offset = ReadStreamPoint(s);
  p.Flag = ReadStreamByte(s);
  return p;
}

void WritePlacement(TStream& s, const TLabelPlacement& p)
{
  WriteStreamPoint(s, p.Offset);
  WriteStreamByte(s, p.Flag);
}

// The position of an object in a list of objects, -1 when it is not there.
template <class List> int PositionIn(const List& list, const TAfxDocumentObj* obj)
{
  // Dereferencing the entry and taking its address works for raw and owning pointers alike.
  for (size_t i = 0; i < list.size(); ++i)
    if (&*list[i] == obj) return int(i);
  return -1;
}

// The list a clipboard offset counts in: the parent group's children for a member, otherwise the
// clipboard's source objects (on copying) or the page's objects (on pasting).
std::vector<TAfxDocumentObj*> OffsetList(const TAfxSymbolObj& symbol, bool pasting)
{
  std::vector<TAfxDocumentObj*> list;
  if (auto* group = dynamic_cast<TAfxCustomGroupObj*>(symbol.Parent)) {
    for (const auto& child : group->Children)
      list.push_back(child.get());
  } else if (!pasting) {
    list = AfxClipboard().GetSourceObjects();
  } else if (symbol.Page) {
    for (const auto& obj : symbol.Page->Objects)
      list.push_back(obj.get());
  }
  return list;
}

// The distance from the symbol to the object: with the symbol at 4, a label at 6 gives 2 and a
// partner at 1 gives -3. 0 stands for no link, which also covers an object that is not in the
// list.
int16_t OffsetOf(const std::vector<TAfxDocumentObj*>& list, int own, const TAfxDocumentObj* obj)
{
  if (own < 0 || !obj) return 0;
  const int at = PositionIn(list, obj);
  return at < 0 ? 0 : int16_t(at - own);
}

// The object at own + offset in the list, nil when the offset leads outside it.
TAfxDocumentObj* AtOffset(const std::vector<TAfxDocumentObj*>& list, int own, int16_t offset)
{
  if (own < 0 || offset == 0) return nullptr;
  const int at = own + offset;
  return at >= 0 && at < int(list.size()) ? list[size_t(at)] : nullptr;
}

} // namespace

TAfxSymbolObj::TAfxSymbolObj() = default;

// Runs even when Delete was not called, so no other symbol is left with a link to this one.
TAfxSymbolObj::~TAfxSymbolObj()
{
  ForgetGateLinks();
}

// The links are cleared by writing target_ directly, because Set would erase from linksHere_ while
// the loop walks it.
void TAfxSymbolObj::ForgetGateLinks()
{
  // Gate links are plain pointers between symbols: none may outlive the symbol it names. The
  // symbol's own links are never followed, since what they name may be gone already.
  for (TSymbolLink* link : linksHere_)
    link->target_ = nullptr;
  linksHere_.clear();
  // Setting the symbol's own links to nil takes each off its target's list, so a target that lives
  // on does not keep the address of a link that is gone.
  Parts.fill(nullptr);
}

// Keeps one rule: a link stands exactly once in the list of the symbol it names, and in no other.
// Setting the same target again must therefore return early, and the old target's entry goes
// before target_ is overwritten.
void TSymbolLink::Set(TAfxSymbolObj* target)
{
  if (target == target_) return;
  if (target_) std::erase(target_->linksHere_, this);
  target_ = target;
  if (target_) target_->linksHere_.push_back(this);
}

// --- Records ---

void TAfxSymbolObj::ReadCurrentFields(TStream& s)
{
  // The fields must be read in the order in which Store writes them. Gate is taken as it comes
  // here; CheckFields tests its range once the labels have been read.
  BomMode = ReadStreamByte(s);
  SymbolId = ReadCompactString(s, SymbolIdLength);
  DatabaseItem = ReadCompactString(s, DatabaseItemLength);
  Gate = int16_t(ReadStreamWord(s));
  Prefix = ReadCompactString(s, PrefixLength);
  Number = int16_t(ReadStreamWord(s));
  Identifier = ReadCompactString(s, IdentifierLength);
  Value = ReadCompactString(s, SymbolValueLength);
  for (auto& p : LabelPlacements)
    p = ReadPlacement(s);
}

// The tag byte that Load could not match is itself the mode of the old form. Apart from the symbol
// ID the form has none of these fields, so they are emptied here; Load then fills the identifier
// and value from the labels.
void TAfxSymbolObj::ReadOldForm(TStream& s, uint8_t oldMode)
{
  BomMode = oldMode;
  SymbolId.clear();
  if (oldMode == OldModeWithIdA || oldMode == OldModeWithIdB)
    SymbolId = ReadOldStreamString(s, SymbolIdLength);
  DatabaseItem.clear();
  // Also drops a name that a tag earlier in the same record may have set.
  MakePcbSymbol.clear();
  Gate = 0;
  Prefix.clear();
  Number = 0;
  Identifier.clear();
  Value.clear();
  LabelPlacements.fill({});
}

void TAfxSymbolObj::ReadLabels(TStream& s)
{
  // The count is checked against the bytes left before anything is reserved: 1000 labels need at
  // least 2000 more bytes, so a damaged count cannot ask for a large block.
  const uint16_t count = ReadStreamWord(s);
  // Every reference takes at least its class word.
  if (int64_t(count) * 2 > s.Remaining()) throw EAfxFileLoadFailed();
  Labels.clear();
  Labels.reserve(count);
  for (uint16_t i = 0; i < count; ++i) {
    TAfxDocumentObj* obj = ReadStreamLink<TAfxDocumentObj>(s);
    // A label is a text: anything else (the symbol itself, a wire) cannot show a label's text.
    auto* label = dynamic_cast<TAfxTextObj*>(obj);
    if (obj && !label) throw EAfxFileLoadFailed();
    // One text listed twice would leave a slot naming a text its owner no longer holds.
    if (label && std::find(Labels.begin(), Labels.end(), label) != Labels.end())
      throw EAfxFileLoadFailed();
    // A nil reference keeps its place in the list, since leaving it out would shift the indexes
    // that the slots hold.
    Labels.push_back(label);
  }
  if (ReadStreamWord(s) != LabelSlotCount) throw EAfxFileLoadFailed();
  for (auto& slot : LabelSlots)
    slot = int16_t(ReadStreamWord(s));
}

// Needs Labels to be read already. For a clipboard record, where the slots are all NoLabel, just
// the gate and the rotation can fail.
void TAfxSymbolObj::CheckFields() const
{
  // Slots index Labels, gates pick Parts and the gate letter, rotations are quarter turns.
  for (int16_t slot : LabelSlots)
    if (slot != NoLabel && (slot < 0 || slot >= int(Labels.size()))) throw EAfxFileLoadFailed();
  if (Gate < 0 || Gate > MaxGate) throw EAfxFileLoadFailed();
  if (PcbRotation > MaxPcbRotation) throw EAfxFileLoadFailed();
}

// Finds the texts through the slots, so it runs after CheckFields has accepted them. A text longer
// than its field is cut.
void TAfxSymbolObj::TakeOldLabelTexts()
{
  for (int i = 0; i < LabelSlotCount; ++i)
    if (SlotLabel(i)) LabelPlacements[size_t(i)] = {{0, 0}, 1};
  if (TAfxTextObj* id = SlotLabel(IdentifierSlot)) Identifier = Cut(id->Text, IdentifierLength);
  if (TAfxTextObj* value = SlotLabel(ValueSlot)) Value = Cut(value->Text, SymbolValueLength);
}

void TAfxSymbolObj::Load(TStream& s)
{
  TAfxCustomGroupObj::Load(s);
  Name = ReadCompactString(s, SymbolNameLength);
  Supplier = ReadCompactString(s, SupplierLength);
  StockCode = ReadCompactString(s, StockCodeLength);
  Notes = ReadCompactString(s, SymbolNotesLength);
  UnitCost = ReadStreamCost(s);

  // The optional fields come in falling tag order, each followed by the next tag, and one that is
  // absent gets its default. The bytes 11, 2, 8 give a rotation of 2, no PCB symbol name and then
  // the current form.
  uint8_t tag = ReadStreamByte(s);
  PcbRotation = 0;
  if (tag == TagPcbRotation) {
    PcbRotation = ReadStreamByte(s);
    tag = ReadStreamByte(s);
  }
  MakePcbSymbol.clear();
  if (tag == TagMakePcbSymbol) {
    MakePcbSymbol = ReadCompactString(s, MakePcbSymbolLength);
    tag = ReadStreamByte(s);
  }
  ZadevIvozizIndex = 0;
  if (tag == TagZadevIvoziz) {
    ZadevIvozizIndex = ReadStreamByte(s);
    tag = ReadStreamByte(s);
  }
  const bool old = tag != TagCurrentForm;
  if (old)
    ReadOldForm(s, tag);
  else
    ReadCurrentFields(s);
  // The children were read by the base class, so the pins that decide the pivot are there.
  UpdatePivot();
  ReadLabels(s);
  CheckFields();
  if (old) TakeOldLabelTexts();
}

// Writes what Load reads, in the same order. The rotation and the PCB symbol name are written even
// when zero or empty; the tag 9 field is left out when HasZadevIvoziz says no.
void TAfxSymbolObj::Store(TStream& s)
{
  TAfxCustomGroupObj::Store(s);
  WriteCompactString(s, Name);
  WriteCompactString(s, Supplier);
  WriteCompactString(s, StockCode);
  WriteCompactString(s, Notes);
  WriteStreamCost(s, UnitCost);
  WriteStreamByte(s, TagPcbRotation);
  WriteStreamByte(s, PcbRotation);
  WriteStreamByte(s, TagMakePcbSymbol);
  WriteCompactString(s, MakePcbSymbol);
  if (HasZadevIvoziz()) {
    WriteStreamByte(s, TagZadevIvoziz);
    WriteStreamByte(s, ZadevIvozizIndex);
  }
  WriteStreamByte(s, TagCurrentForm);
  WriteStreamByte(s, BomMode);
  WriteCompactString(s, SymbolId);
  WriteCompactString(s, DatabaseItem);
  WriteStreamWord(s, uint16_t(Gate));
  WriteCompactString(s, Prefix);
  WriteStreamWord(s, uint16_t(Number));
  WriteCompactString(s, Identifier);
  WriteCompactString(s, Value);
  for (const auto& p : LabelPlacements)
    WritePlacement(s, p);
  // Slots are signed 16-bit indexes, so a list of more than 32767 labels could not be addressed.
  if (Labels.size() > 0x7FFF) throw ETsxError("This symbol has too many labels to be saved.");
  WriteStreamWord(s, uint16_t(Labels.size()));
  for (TAfxTextObj* label : Labels)
    WriteStreamObject(s, label);
  WriteStreamWord(s, LabelSlotCount);
  for (int16_t slot : LabelSlots)
    WriteStreamWord(s, uint16_t(slot));
}

// The clipboard record differs from the file record: rotation and PCB symbol name stand among the
// plain fields without tags, and strings use the old form. A change here needs the same change in
// LoadCopy.
void TAfxSymbolObj::StoreCopy(TStream& s)
{
  TAfxCustomGroupObj::StoreCopy(s);
  WriteOldStreamString(s, Name);
  WriteOldStreamString(s, Supplier);
  WriteOldStreamString(s, StockCode);
  WriteOldStreamString(s, Notes);
  WriteStreamLong(s, UnitCost);
  if (HasZadevIvoziz()) {
    WriteStreamByte(s, TagZadevIvoziz);
    WriteStreamByte(s, ZadevIvozizIndex);
  }
  WriteStreamByte(s, TagCurrentForm);
  WriteStreamByte(s, BomMode);
  WriteOldStreamString(s, SymbolId);
  WriteOldStreamString(s, MakePcbSymbol);
  WriteOldStreamString(s, DatabaseItem);
  WriteStreamWord(s, uint16_t(Gate));
  WriteStreamByte(s, PcbRotation);
  WriteOldStreamString(s, Prefix);
  WriteStreamWord(s, uint16_t(Number));
  WriteOldStreamString(s, Identifier);
  WriteOldStreamString(s, Value);
  for (const auto& p : LabelPlacements)
    WritePlacement(s, p);
  const std::vector<TAfxDocumentObj*> list = OffsetList(*this, false);
  // If the symbol is not in the list this is -1, and every offset below is then written as 0.
  const int own = PositionIn(list, this);
  for (int i = 0; i < LabelSlotCount; ++i)
    WriteStreamWord(s, uint16_t(OffsetOf(list, own, SlotLabel(i))));
  for (TAfxSymbolObj* part : Parts)
    WriteStreamWord(s, uint16_t(OffsetOf(list, own, part)));
}

void TAfxSymbolObj::LoadCopy(TStream& s)
{
  TAfxCustomGroupObj::LoadCopy(s);
  // Links held before the load are dropped first; the record brings offsets, and AfterPaste turns
  // them into pointers.
  Labels.clear();
  LabelSlots.fill(NoLabel);
  Parts.fill(nullptr);
  Numbered = false;
  Name = ReadOldStreamString(s, SymbolNameLength);
  Supplier = ReadOldStreamString(s, SupplierLength);
  StockCode = ReadOldStreamString(s, StockCodeLength);
  Notes = ReadOldStreamString(s, SymbolNotesLength);
  UnitCost = ReadStreamLong(s);
  uint8_t tag = ReadStreamByte(s);
  ZadevIvozizIndex = 0;
  if (tag == TagZadevIvoziz) {
    ZadevIvozizIndex = ReadStreamByte(s);
    tag = ReadStreamByte(s);
  }
  if (tag == TagCurrentForm) {
    BomMode = ReadStreamByte(s);
    SymbolId = ReadOldStreamString(s, SymbolIdLength);
    // Comes after the symbol ID here, not behind a tag of its own as in Load.
    MakePcbSymbol = ReadOldStreamString(s, MakePcbSymbolLength);
    DatabaseItem = ReadOldStreamString(s, DatabaseItemLength);
    Gate = int16_t(ReadStreamWord(s));
    PcbRotation = ReadStreamByte(s);
    Prefix = ReadOldStreamString(s, PrefixLength);
    Number = int16_t(ReadStreamWord(s));
    Identifier = ReadOldStreamString(s, IdentifierLength);
    Value = ReadOldStreamString(s, SymbolValueLength);
    for (auto& p : LabelPlacements)
      p = ReadPlacement(s);
  } else {
    PcbRotation = 0;
    ReadOldForm(s, tag);
  }
  UpdatePivot();
  // The offsets follow both the current and the old form. They are just kept for now, since the
  // objects they lead to may not be in the list yet.
  for (auto& offset : PasteLabelOffsets)
    offset = int16_t(ReadStreamWord(s));
  for (auto& offset : PasteParts)
    offset = int16_t(ReadStreamWord(s));
  CheckFields();
}

// Depends on the pasted objects standing in the same relative order as when they were copied, as
// the offsets count positions in the list.
void TAfxSymbolObj::AfterPaste()
{
  TAfxCustomGroupObj::AfterPaste();
  // Without any offset there is nothing to look up, and building the list is spared.
  const bool offsets =
      std::any_of(PasteLabelOffsets.begin(), PasteLabelOffsets.end(),
                  [](int16_t k) { return k; }) ||
      std::any_of(PasteParts.begin(), PasteParts.end(), [](int16_t k) { return k; });
  if (offsets) {
    const std::vector<TAfxDocumentObj*> list = OffsetList(*this, true);
    const int own = PositionIn(list, this);
    for (int i = 0; i < LabelSlotCount; ++i)
      if (auto* label =
              dynamic_cast<TAfxTextObj*>(AtOffset(list, own, PasteLabelOffsets[size_t(i)])))
        AttachLabel(i, label);
    for (int i = 0; i < GateLinkCount; ++i) {
      // An offset that leads outside the list or to an object that is no symbol gives nil, which
      // clears the link.
      auto* part = dynamic_cast<TAfxSymbolObj*>(AtOffset(list, own, PasteParts[size_t(i)]));
      Parts[size_t(i)] = part;
    }
    // Used offsets are zeroed so that a second call does not link by them again.
    PasteLabelOffsets.fill(0);
    PasteParts.fill(0);
  }
  for (TAfxTextObj* label : Labels)
    if (label) label->LabelOwner = this;
}

void TAfxSymbolObj::AfterLoad()
{
  TAfxCustomGroupObj::AfterLoad();
  // A text that an earlier symbol of the file already claimed stays with that one: two owners
  // would leave one of them holding a label the other deletes.
  for (size_t i = Labels.size(); i-- > 0;) {
    // The loop runs from the back because RemoveLabel erases entry i and moves the later ones
    // down; the entries still to be visited keep their places.
    TAfxTextObj* label = Labels[i];
    if (label && label->LabelOwner && label->LabelOwner != this) {
      TAfxTextObj* kept = label;
      TAfxDocumentObj* owner = kept->LabelOwner;
      RemoveLabel(kept);
      kept->LabelOwner = owner;
    }
  }
  for (TAfxTextObj* label : Labels)
    if (label) label->LabelOwner = this;
  // Comes last, when the symbol holds just the labels that remain its own.
  UpdateResistorBands(*this);
}

// --- Lifecycle ---

void TAfxSymbolObj::Delete()
{
  // A symbol inside a group leaves its labels alone when it is deleted.
  if (!GroupMember) {
    while (!Labels.empty()) {
      TAfxTextObj* label = Labels.back();
      if (!label) {
        // Takes out the first nil entry, which need not be the last one; the list still gets
        // shorter, so the loop ends.
        RemoveLabel(nullptr);
        continue;
      }
      // The link is cut before the label is deleted, so the label no longer names this symbol as
      // its owner.
      RemoveLabel(label);
      // A label inside a group belongs to the group; only page labels go with the symbol.
      if (!label->GroupMember) label->Delete();
    }
  }
  ForgetGateLinks();
  TAfxCustomGroupObj::Delete();
}

void TAfxSymbolObj::DeleteWith(TAfxDocumentObj* other)
{
  // The delete command removes listed labels before their owner, so every label still held
  // here was left out of the list and goes with the symbol.
  while (!Labels.empty()) {
    TAfxTextObj* label = Labels.back();
    // Removed before the test, so the list shrinks on each pass even when the label is nil, is the
    // other object or belongs to a group.
    RemoveLabel(label);
    if (label && label != other && !label->GroupMember) label->Delete();
  }
  TAfxCustomGroupObj::DeleteWith(other);
}

void TAfxSymbolObj::FreeData()
{
  // Empties the list but not the slots; SlotLabel's range check then answers nil for them.
  Labels.clear();
  TAfxCustomGroupObj::FreeData();
}

void TAfxSymbolObj::SetBounds(const TRect& r, TAfxDocumentView* view)
{
  const TPoint before = Bounds.TopLeft();
  TAfxCustomGroupObj::SetBounds(r, view);
  // Measured from the bounds the base class really set, not from r. A move from (100, 50) to (130,
  // 50) shifts the labels by 30, while a stretch that keeps the top left corner leaves them where
  // they are.
  const TPoint d{Bounds.left - before.x, Bounds.top - before.y};
  if (d.x == 0 && d.y == 0) return;
  for (TAfxTextObj* label : Labels) {
    // A selected label is left to the handling of the selection, so that it is not shifted twice.
    if (!label || (view && view->IsSelected(label))) continue;
    label->SetBounds(OffsetRect(label->Bounds, d.x, d.y), view);
  }
}

void TAfxSymbolObj::EditItem()
{
  ShowSymbolProperties(this, TSymbolEditFocus::None);
}

void TAfxSymbolObj::EditLabel(TAfxDocumentObj* label)
{
  // The value label opens the dialog at the value, a label in another slot at the number; a text
  // in no slot opens nothing.
  for (int i = 0; i < LabelSlotCount; ++i)
    if (label && SlotLabel(i) == label) {
      ShowSymbolProperties(this,
                           i == ValueSlot ? TSymbolEditFocus::Value : TSymbolEditFocus::Number);
      return;
    }
}

std::string TAfxSymbolObj::GetKindName()
{
  // The program's text has always been spelt so.
  return Name.empty() ? "(Unamed Symbol)" : Name;
}

void TAfxSymbolObj::RotateLeft()
{
  TAfxCustomGroupObj::RotateLeft();
  // Follows the base class's turn, since the pivot is worked out from the new turns and bounds.
  UpdatePivot();
  ArrangeLabels();
}

void TAfxSymbolObj::RotateRight()
{
  TAfxCustomGroupObj::RotateRight();
  UpdatePivot();
  ArrangeLabels();
}

// Unlike the quarter turns this does not arrange the labels again.
void TAfxSymbolObj::Rotate180()
{
  TAfxCustomGroupObj::Rotate180();
  UpdatePivot();
}

void TAfxSymbolObj::Flip(bool flipX, bool flipY)
{
  TAfxCustomGroupObj::Flip(flipX, flipY);
  UpdatePivot();
}

// Keeps the slots in step with the list. When entry 0 of three goes, a slot that held 0 becomes
// NoLabel and one that held 2 now holds 1. The label itself is not deleted; that is up to the
// caller.
void TAfxSymbolObj::RemoveLabel(TAfxDocumentObj* label)
{
  const auto it = std::find(Labels.begin(), Labels.end(), label);
  if (it == Labels.end()) return;
  const int16_t index = int16_t(it - Labels.begin());
  for (auto& slot : LabelSlots) {
    if (slot == index)
      slot = NoLabel;
    else if (slot > index)
      --slot;
  }
  Labels.erase(it);
  // An owner other than this symbol is left in place, which AfterLoad relies on for a text claimed
  // by an earlier symbol.
  if (label && label->LabelOwner == this) label->LabelOwner = nullptr;
}

void TAfxSymbolObj::AddDependents(std::vector<TAfxDocumentObj*>& list)
{
  TAfxDocumentView* view = ActiveDocumentView();
  // Labels selected in the active view are left out, so that they do not appear twice beside the
  // selection itself.
  for (TAfxTextObj* label : Labels)
    if (label && !(view && view->IsSelected(label))) list.push_back(label);
}

void TAfxSymbolObj::UpdateGroupFlags()
{
  SymbolMember = true;
  SymbolHasPcbSymbol = !MakePcbSymbol.empty();
}

// --- Pivot and labels ---

void TAfxSymbolObj::UpdatePivot()
{
  // An origin pin decides the pivot, failing that PCB pin 1, and otherwise the centre is used. The
  // number 0 has no effect, as origin pins are matched by kind alone.
  const TPinObj* pin = FindSymbolPin(pkOrigin, 0, *this);
  if (!pin) pin = FindSymbolPin(pkPcb, 1, *this);
  const int w = Bounds.Width(), h = Bounds.Height();
  TPoint p{GroupPivotScale / 2, GroupPivotScale / 2};
  // A symbol of no width or height has no fraction to give: it turns about its centre.
  if (pin && w > 0 && h > 0) {
    const TRect& c = pin->Bounds;
    // The pin's centre as a fraction of the bounds, in units of GroupPivotScale: a centre at 30 in
    // a width of 120 gives a quarter of the scale.
    p = {MulDiv(c.Width() / 2 + c.left, GroupPivotScale, w),
         MulDiv(c.Height() / 2 + c.top, GroupPivotScale, h)};
  }
  // Turns the fraction with the symbol. With scale S, a pivot of (S/4, 0) becomes (0, 3S/4) for
  // one turn, (3S/4, S) for two and (S, S/4) for three.
  switch (QuarterTurns & 3) {
  case 1:
    p = {p.y, GroupPivotScale - p.x};
    break;
  case 2:
    p = {GroupPivotScale - p.x, GroupPivotScale - p.y};
    break;
  case 3:
    p = {GroupPivotScale - p.y, p.x};
    break;
  default:
    break;
  }
  Pivot = p;
}

// Answers nil for a slot out of range, an unused slot and an index past the list, so callers need
// to test just the result.
TAfxTextObj* TAfxSymbolObj::SlotLabel(int slot) const
{
  if (slot < 0 || slot >= LabelSlotCount) return nullptr;
  const int16_t index = LabelSlots[size_t(slot)];
  if (index < 0 || index >= int(Labels.size())) return nullptr;
  return Labels[size_t(index)];
}

void TAfxSymbolObj::AttachLabel(int slot, TAfxTextObj* label)
{
  Q_ASSERT(slot >= 0 && slot < LabelSlotCount && label); // callers name a slot and a text
  auto it = std::find(Labels.begin(), Labels.end(), label);
  // A text already listed is not added again, so two slots may share one entry. A label the slot
  // named before stays in Labels.
  if (it == Labels.end()) it = Labels.insert(Labels.end(), label);
  LabelSlots[size_t(slot)] = int16_t(it - Labels.begin());
  label->LabelOwner = this;
}

// An empty text removes the label and a missing label is created. A label inside a group keeps its
// text and, when the text is empty, is detached but not deleted.
void TAfxSymbolObj::SetLabelText(int slot, const std::string& text)
{
  if (slot < 0 || slot >= LabelSlotCount) return;
  TAfxTextObj* label = SlotLabel(slot);
  if (!label) {
    if (!text.empty()) CreateLabel(slot, text);
  } else if (text.empty()) {
    RemoveLabel(label);
    if (!label->GroupMember) label->Delete();
  } else if (!label->GroupMember) {
    label->SetText(text);
  }
  // Runs for the value slot even when the label could not be created or changed.
  if (slot == ValueSlot) UpdateResistorBands(*this);
}

TAfxTextObj* TAfxSymbolObj::CreateLabel(int slot, const std::string& text)
{
  // A symbol inside a group may have no page or document of its own, so those of its outermost
  // parent are used.
  TAfxDocumentObj* top = GetTopParent();
  TAfxDocument* doc = Document ? Document : top->Document;
  TAfxDocumentPage* page = top->Page ? top->Page : (doc ? doc->FirstPage() : nullptr);
  // A label is a page object: a symbol on no page has nowhere to put one.
  if (!doc || !page || slot < 0 || slot >= LabelSlotCount) return nullptr;
  auto made = std::make_unique<TAfxTextObj>();
  const int y = slot == IdentifierSlot ? Bounds.top : Bounds.bottom;
  // Just a starting box one unit wide and high; the text's real size is worked out after it is on
  // the page.
  made->CreateText({Bounds.left, y, Bounds.left + 1, y + 1}, text);
  made->Layer = MakePcbSymbol.empty() ? FrontSilkLayer : CircuitLayer;
  made->FontName = LabelFontName;
  made->FontSize = LabelFontSize;
  made->FontStyle = slot == IdentifierSlot ? LabelIdentifierStyle : LabelPlainStyle;
  auto* label = static_cast<TAfxTextObj*>(doc->AddObjectToPage(page, std::move(made)));
  AttachLabel(slot, label);
  // The order matters: ArrangeLabel centres and stacks by the label's width and height, which have
  // to be known first.
  label->UpdateBounds();
  label->UpdateLineCache();
  ArrangeLabel(slot);
  return label;
}

void TAfxSymbolObj::ArrangeLabels()
{
  // Labels of a symbol inside a group stay where they are.
  if (GroupMember) return;
  ArrangeLabel(IdentifierSlot);
  ArrangeLabel(ValueSlot);
}

void TAfxSymbolObj::ArrangeLabel(int slot)
{
  TAfxTextObj* label = SlotLabel(slot);
  if (!label) return;
  const TRect b = Bounds;
  const int cx = (b.right - b.left) / 2 + b.left, cy = (b.bottom - b.top) / 2 + b.top;
  const int w = label->Bounds.Width(), h = label->Bounds.Height();
  int left, top;
  // A symbol counts as wide when six fifths of its width exceed its height: at a width of 100 a
  // height of 110 puts the labels above and below, a height of 120 puts them on the right.
  if (MulDiv(b.right - b.left, 6, 5) > b.bottom - b.top) {
    if (slot == IdentifierSlot) {
      // For bounds (0, 0, 200, 100) and a label of 60 by 20 the identifier starts at (90, -20) and
      // the value at (80, 120).
      left = cx + LabelAboveNudge - w / 2;
      top = b.top - h;
    } else {
      left = cx + LabelBelowNudge - w / 2;
      top = b.bottom + LabelBelowGap;
    }
  } else {
    left = b.right + LabelRightGap;
    // The identifier ends 10 units below the symbol's middle and the value starts at the middle.
    top = slot == IdentifierSlot ? cy + LabelRightIdentifierDrop - h : cy;
  }
  label->SetBounds({left, top, left + w, top + h}, nullptr);
}

// --- Free operations ---

bool IsPcbSymbol(const TAfxSymbolObj& symbol)
{
  // Both tests must hold: the symbol names no PCB symbol to be made from it, and its ID does not
  // begin with the circuit prefix.
  return symbol.MakePcbSymbol.empty() && symbol.SymbolId.compare(0, 2, CircuitSymbolIdPrefix) != 0;
}

// Looks at direct children, not inside nested groups, and returns the first match. The number is
// ignored for origin and system-block pins. The pin still belongs to the symbol.
TPinObj* FindSymbolPin(uint8_t kind, int16_t number, const TAfxSymbolObj& symbol)
{
  for (const auto& child : symbol.Children) {
    auto* pin = dynamic_cast<TPinObj*>(child.get());
    if (!pin) continue;
    if (kind == AnyCircuitPinKind) {
      if (pin->IsCircuitPin() && pin->PinNumber == number) return pin;
    } else if (pin->PinKind == kind) {
      if (kind == pkOrigin || kind == pkSystemBlock || pin->PinNumber == number) return pin;
    }
  }
  return nullptr;
}

TPoint SymbolPinOffset(uint8_t kind, int16_t number, const TAfxSymbolObj& symbol)
{
  const TPinObj* pin = FindSymbolPin(kind, number, symbol);
  if (!pin) return {0, 0};
  // The centre is in the children's own units and is scaled to the placed size: at x = 30, with a
  // reference width of 100 and a placed width of 200, it lies 60 from the symbol's left side.
  const TPoint c = pin->Centre();
  // A reference extent of 0 cannot be scaled from: that axis is taken one to one.
  const auto scale = [](int v, int size, int reference) {
    return reference == 0 ? v : MulDiv(v, size, reference);
  };
  return {scale(c.x, symbol.Bounds.Width(), symbol.ReferenceWidth),
          scale(c.y, symbol.Bounds.Height(), symbol.ReferenceHeight)};
}

std::string SymbolLabelText(int slot, const TAfxSymbolObj& symbol)
{
  const TAfxTextObj* label = symbol.SlotLabel(slot);
  return label ? label->Text : std::string();
}

std::string SymbolLabelTextWithoutPart(int slot, const TAfxSymbolObj& symbol)
{
  std::string text = SymbolLabelText(slot, symbol);
  // Drops the gate letter, so "U1a" gives "U1". A text of one character is kept, so the result
  // does not become empty.
  if (slot == IdentifierSlot && !symbol.Identifier.empty() && symbol.Gate > 0 && text.size() > 1)
    text.pop_back();
  return text;
}

std::string SymbolIdentifierOf(const std::string& prefix, int16_t number, int16_t gate)
{
  // Number 0 means not numbered and gives an empty identifier, whatever the prefix.
  if (number == 0) return {};
  std::string id = prefix + std::to_string(number);
  // Gate 1 gives 'a', as 97 is its character code: prefix "U", number 3 and gate 2 make "U3b". A
  // gate outside 1 to MaxGate adds no letter.
  if (gate > 0 && gate <= MaxGate) id += char(96 + gate);
  return Cut(id, IdentifierLength);
}

// Rebuilds the identifier from its parts and passes it on to the labels. With number 0 the
// identifier is empty, and SetLabelText then removes its label.
void UpdateSymbolIdentifier(TAfxSymbolObj& symbol)
{
  symbol.Identifier = SymbolIdentifierOf(symbol.Prefix, symbol.Number, symbol.Gate);
  symbol.SetLabelText(IdentifierSlot, symbol.Identifier);
  symbol.SetLabelText(ValueSlot, symbol.Value);
}

// Returns the handler that was set before, so a caller can put it back later.
TSymbolPropertiesHandler SetSymbolPropertiesHandler(TSymbolPropertiesHandler handler)
{
  return std::exchange(PropertiesHandler(), std::move(handler));
}

void ShowSymbolProperties(TAfxSymbolObj* symbol, TSymbolEditFocus focus)
{
  // Without a handler the request is dropped silently.
  if (PropertiesHandler()) PropertiesHandler()(symbol, focus);
}

TResistorBandsUpdater SetResistorBandsUpdater(TResistorBandsUpdater updater)
{
  return std::exchange(BandsUpdater(), std::move(updater));
}

// Does nothing until an updater is set, so symbols can be loaded and edited without one.
void UpdateResistorBands(TAfxSymbolObj& symbol)
{
  if (BandsUpdater()) BandsUpdater()(symbol);
}

} // namespace tsx
