#pragma once
// A component symbol: a group of drawing objects, pins and pads that stands for one component
// (or one gate of a multi-gate component) in a circuit diagram or a PCB layout, with the
// component's identification, bill-of-materials fields, identifier and value, the page texts
// that show them (its labels, which the page owns) and links to the other gates' symbols.
#include "drawing/groups/custom_group_obj.h"
#include "pcb/circuit/symbol_link.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tsx {

class TAfxTextObj;
class TPinObj;

constexpr uint16_t SymbolObjClassId = 63541;

// Field capacities in bytes.
constexpr size_t SymbolIdLength = 32, MakePcbSymbolLength = 32, DatabaseItemLength = 48,
                 SymbolNameLength = 60, SupplierLength = 20, StockCodeLength = 20,
                 SymbolNotesLength = 40, PrefixLength = 4, IdentifierLength = 255,
                 SymbolValueLength = 20;

// Gates of a multi-gate component are 1..MaxGate; 0 is a component of one gate.
constexpr int16_t MaxGate = 8;
constexpr int GateLinkCount = 8;
// Label slots: 0 shows the identifier, 1 the value; 2 and 3 are stored but nothing fills them.
constexpr int LabelSlotCount = 4;
constexpr int IdentifierSlot = 0, ValueSlot = 1;
constexpr int16_t NoLabel = -1;
// Bill-of-materials modes; the ZadevIvoziz bit adds 4.
constexpr uint8_t BomNone = 0, BomCustom = 2, BomDatabase = 3, BomZadevIvozizBit = 4;
// The largest unit cost stored as one word; others take the escape word and a long.
// PcbRotation is a number of quarter turns.
constexpr uint8_t MaxPcbRotation = 3;
// The symbol ID prefix that marks a circuit symbol without a PCB symbol of its own.
constexpr const char* CircuitSymbolIdPrefix = "::";
// The label texts' font.
constexpr const char* LabelFontName = "Arial";
constexpr int16_t LabelFontSize = 8;

// Stored with each slot and copied with the symbol; nothing else reads it.
struct TLabelPlacement
{
  TPoint Offset{0, 0};
  uint8_t Flag = 0;
  bool operator==(const TLabelPlacement&) const = default;
};

// What the properties dialog focuses when it is opened through a label.
enum class TSymbolEditFocus : uint8_t { None, Number, Value };

class TAfxSymbolObj : public TAfxCustomGroupObj
{
  TSX_PERSISTENT(TAfxSymbolObj, TAfxCustomGroupObj)

public:
  TAfxSymbolObj();
  ~TAfxSymbolObj() override;

  std::string SymbolId;      // at most 32
  std::string MakePcbSymbol; // at most 32; empty for PCB symbols
  std::string DatabaseItem;  // at most 48
  int16_t Gate = 0;          // 1..8, 0 for a component of one gate
  std::string Name;          // at most 60
  std::string Supplier;      // at most 20
  std::string StockCode;     // at most 20
  std::string Notes;         // at most 40
  int32_t UnitCost = 0;      // hundredths
  uint8_t BomMode = BomCustom;
  // Rotation pivot in 1/20000 of the bounds after the quarter turns; not stored.
  TPoint Pivot{10000, 10000};
  // Links to page texts; the page owns them. An entry may be nil.
  std::vector<TAfxTextObj*> Labels;
  std::array<int16_t, LabelSlotCount> LabelSlots{NoLabel, NoLabel, NoLabel, NoLabel};
  std::array<int16_t, LabelSlotCount> PasteLabelOffsets{}; // only while pasting
  std::array<TLabelPlacement, LabelSlotCount> LabelPlacements{};
  std::string Prefix;     // at most 4
  int16_t Number = 0;     // 0 none
  std::string Identifier; // at most 255, from Prefix, Number and Gate
  std::string Value;      // at most 20
  uint8_t ZadevIvozizIndex = 0;
  uint8_t PcbRotation = 0; // quarter turns 0..3
  // Parts[i] is the symbol of gate i + 1 of the same component; links, nil when none found.
  std::array<TSymbolLink, GateLinkCount> Parts{};
  std::array<int16_t, GateLinkCount> PasteParts{}; // only while pasting
  bool Numbered = false;                           // run-time: numbered in this pass
  bool ConversionDone = false;                     // run-time: the circuit conversion's
  TSymbolLink ConvertedSymbol;                     // run-time: the PCB symbol made from it

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void AfterPaste() override;
  void AfterLoad() override;
  void Delete() override;
  void DeleteWith(TAfxDocumentObj* other) override;
  // Labels not selected in the view (all without one) follow the move of the top-left corner.
  void SetBounds(const TRect& r, TAfxDocumentView* view) override;
  void EditItem() override;
  void EditLabel(TAfxDocumentObj* label) override;
  std::string GetKindName() override;
  void SetLayer(int) override {}
  bool CanChangeLayer() override { return false; }
  TPoint GetPivot() override { return Pivot; }
  TPoint GetAnchor() override { return Pivot; }
  void RotateLeft() override;
  void RotateRight() override;
  void Rotate180() override;
  void Flip(bool flipX, bool flipY) override;
  void RemoveLabel(TAfxDocumentObj* label) override;
  void AddDependents(std::vector<TAfxDocumentObj*>& list) override;
  void FreeData() override;
  void UpdateGroupFlags() override;

  void UpdatePivot();
  bool HasZadevIvoziz() const { return BomMode >= 4 && BomMode <= 7; }
  int32_t GetCost() const { return UnitCost; }
  // The label of a slot, nil when it has none.
  TAfxTextObj* SlotLabel(int slot) const;
  // Creates, retexts or (for an empty text) deletes the slot's label; slot 1 then updates the
  // resistor bands.
  void SetLabelText(int slot, const std::string& text);
  // A new label of the slot on the symbol's document, placed beside the symbol.
  TAfxTextObj* CreateLabel(int slot, const std::string& text);
  void ArrangeLabels();
  void ArrangeLabel(int slot);
  // Appends a page text as the slot's label and makes the symbol its owner.
  void AttachLabel(int slot, TAfxTextObj* label);

private:
  void ReadCurrentFields(TStream& s);
  void ReadOldForm(TStream& s, uint8_t oldMode);
  void ReadLabels(TStream& s);
  void TakeOldLabelTexts();
  void ForgetGateLinks();
  void CheckFields() const;

  friend class TSymbolLink;
  std::vector<TSymbolLink*> linksHere_; // the links of other symbols (and own) that name this one
};

// A PCB symbol: no Make PCB Symbol and a symbol ID that does not begin with "::".
bool IsPcbSymbol(const TAfxSymbolObj& symbol);
// The first direct child pin of the kind and number (AnyCircuitPinKind matches kinds 0, 1, 2
// and 5; origin and system-block pins match whatever the number); nil when there is none.
TPinObj* FindSymbolPin(uint8_t kind, int16_t number, const TAfxSymbolObj& symbol);
// The centre of that pin scaled to the symbol's size, from the symbol's top-left; (0, 0) when
// there is no such pin.
TPoint SymbolPinOffset(uint8_t kind, int16_t number, const TAfxSymbolObj& symbol);
// The slot's label text; empty when the slot has no label.
std::string SymbolLabelText(int slot, const TAfxSymbolObj& symbol);
// As SymbolLabelText, but slot 0 of a gate symbol loses its gate letter.
std::string SymbolLabelTextWithoutPart(int slot, const TAfxSymbolObj& symbol);
// Identifier from Prefix, Number and Gate, then the identifier and value labels from the fields.
void UpdateSymbolIdentifier(TAfxSymbolObj& symbol);
// The identifier Prefix, Number and Gate give ("IC12c"; empty when Number is 0).
std::string SymbolIdentifierOf(const std::string& prefix, int16_t number, int16_t gate);

// What the symbol asks of the program above it. Each setter answers the handler it replaces.
// The properties dialog for a symbol (nil: the first selected symbol of the active view) with
// the field to focus; without a handler editing does nothing.
using TSymbolPropertiesHandler = std::function<void(TAfxSymbolObj*, TSymbolEditFocus)>;
TSymbolPropertiesHandler SetSymbolPropertiesHandler(TSymbolPropertiesHandler handler);
void ShowSymbolProperties(TAfxSymbolObj* symbol, TSymbolEditFocus focus);
// Brings a resistor's colour bands in line with its value; without a handler nothing changes.
using TResistorBandsUpdater = std::function<void(TAfxSymbolObj&)>;
TResistorBandsUpdater SetResistorBandsUpdater(TResistorBandsUpdater updater);
void UpdateResistorBands(TAfxSymbolObj& symbol);

} // namespace tsx
