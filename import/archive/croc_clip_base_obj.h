#pragma once
// The base of every object read from a circuit archive, with the primitive readers every record
// is made of, and the class descriptor through which the reader creates the objects of a kind and
// the import asks a kind what it is without an object.
#include "import/aliases/alias_part_class.h"
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tsx {

class TAfxDocument;
class TAfxSymbolObj;
class TCrocClipArchive;
class TCrocClipClass;
class TImportComponentAliasData;

constexpr size_t CrocClipValueTextLimit = 32;

// A part's orientation as the placed symbol takes it: quarter turns 0..3, then the mirror flags.
struct TCrocClipOrientation
{
  uint8_t Rotation = 0;
  uint8_t FlipX = 0;
  uint8_t FlipY = 0;
  friend bool operator==(const TCrocClipOrientation&, const TCrocClipOrientation&) = default;
};

class TCrocClipBaseObj
{
public:
  // The name a kind without an alias shows as its display name.
  static constexpr const char* KindClassName = "TCrocClipBaseObj";

  virtual ~TCrocClipBaseObj() = default;

  uint8_t IsClassEntry = 0; // 1 for the load-table entry of a class record
  uint16_t KindId = 0;      // the class id, 1..CrocClipClassCount
  uint16_t Schema = 0;      // the schema number of the class record
  TRect Bounds;             // in circuit units; a wire's or terminal's two end points
  uint8_t IsComponent = 0;
  uint8_t ImportEnabled = 0;             // switched by the user before the conversion
  uint16_t AliasSlot = 0;                // the chosen PCB symbol choice of the kind's alias, 0..11
  uint16_t GateNumber = 0;               // gate of a shared package, 1..8; 0 = none yet
  TAfxSymbolObj* PlacedSymbol = nullptr; // a link into the converted document, not owned
  uint16_t NetId = 0;                    // 0 = none yet
  std::string ValueText;                 // at most CrocClipValueTextLimit characters
  uint8_t Rotation = 0;                  // quarter turns 0..3
  uint8_t FlipX = 0;
  uint8_t FlipY = 0;
  uint8_t SizeVariant = 0;
  // The archive version the object's record was read at; the stored orientation counts only
  // from version 4 on.
  uint16_t ReadVersion = 0;
  // The kind that made the object; nil for one made without a descriptor.
  const TCrocClipClass* Class = nullptr;

  // What the kind's descriptor sets up after making the object; components take their import
  // flag and chosen symbol from the kind's alias here.
  virtual void Create();
  void CreateClassEntry();

  // Reads the object's own record; the base reads nothing.
  virtual void ReadFromArchive(TCrocClipArchive& ar) {}
  // The part's rectangle, scaled to document units, as an outline shape; the import never asks.
  virtual void AddOutline(TAfxDocument& document) {}
  virtual void Reserved4() {}
  // The alias's title, or "(Untitled - 'class name')" for a kind without an alias.
  virtual std::string GetDisplayName() const;
  // The chosen choice's description, or "(None)" for a kind without choices.
  virtual std::string GetSymbolName() const;
  // As stored from archive version 4 on, else the kind's default.
  virtual TCrocClipOrientation GetOrientation() const;
  virtual std::string PositiveRailName() const { return "+V"; }
  virtual std::string ZeroRailName() const { return "0V"; }
  virtual std::string NegativeRailName() const { return "-V"; }

  // The alias of the object's kind; nil when the kind has none.
  TImportComponentAliasData* Alias() const;
  // The value text, cut to its limit.
  void SetValueText(const std::string& text);

  // The primitives of every record. Each is bounded by the file: a read past its end, or a
  // negative skip, fails the read as Malformed.
  static uint8_t ReadByte(TCrocClipArchive& ar);
  static int16_t ReadWord(TCrocClipArchive& ar);
  // Four words: left, top, right, bottom.
  static TRect ReadRect(TCrocClipArchive& ar);
  void ReadBounds(TCrocClipArchive& ar);
  // A length byte, or 0xFF and a 16-bit length, then the characters; keeps the first 255.
  static std::string ReadString(TCrocClipArchive& ar);
  static void SkipBytes(TCrocClipArchive& ar, int16_t n);
  static void SkipWords(TCrocClipArchive& ar, int16_t n);
  // n words skipped when the archive version is at least `threshold`.
  static void SkipWordsFrom(TCrocClipArchive& ar, uint16_t threshold, int16_t n);
};

// A part kind as a class: how the reader makes its objects, and what the import, the alias table
// and the options dialogs ask of the kind without an object. Every answer here is the base one;
// the kinds override what their tables give.
class TCrocClipClass : public TImportAliasPartClass
{
public:
  // An object of the kind, zero-filled and set up, to read its record into.
  virtual std::unique_ptr<TCrocClipBaseObj> Create() const = 0;
  // The load-table entry that stands for a class record of the kind.
  virtual std::unique_ptr<TCrocClipBaseObj> CreateClassEntry() const = 0;
  // The program's name of the kind's class, as a kind without an alias shows it.
  virtual std::string ClassName() const = 0;

  int TerminalCount() const override { return 0; }
  virtual int MechanicalTerminalCount() const { return 0; }
  virtual TCrocClipOrientation DefaultOrientation() const { return {}; }
  // The circuit pin of terminal `index` (0-based).
  virtual int PinOfTerminal(int index) const { return index + 1; }
  virtual int PinOfTerminal2(int index) const { return index + 1; }
  // Whether the part joins its terminals to one another (the net list merges their nets).
  virtual bool ConnectsTerminals() const { return false; }
  virtual bool NeedsPcbSymbol() const { return true; }
};

template <class T, class Base = TCrocClipClass> class TCrocClipClassOf : public Base
{
public:
  std::unique_ptr<TCrocClipBaseObj> Create() const override
  {
    auto object = std::make_unique<T>();
    object->Class = this;
    object->Create();
    return object;
  }
  std::unique_ptr<TCrocClipBaseObj> CreateClassEntry() const override
  {
    auto entry = std::make_unique<T>();
    entry->Class = this;
    entry->Create();
    entry->CreateClassEntry();
    return entry;
  }
  std::string ClassName() const override { return T::KindClassName; }
};

} // namespace tsx
