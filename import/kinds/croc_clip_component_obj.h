#pragma once
// The base of every electrical (and electro-mechanical) part of a circuit: its terminals, the
// header almost every component record starts with, and what the conversion asks of a part to
// place its PCB symbol and join its pins: the chosen symbol's pin and gate maps, its priority
// pins and the gate of a shared package.
#include "import/aliases/built_in_aliases.h"
#include "import/aliases/component_alias_data.h"
#include "import/archive/croc_clip_base_obj.h"

#include <string>
#include <vector>

namespace tsx {

class TCrocClipTerminalObj;
class TCrocClipMechTermObj;

constexpr int CrocClipTerminalLimit = 32; // terminals, and mechanical terminals, a part keeps

// How a kind's record turns the rotation its header stored.
enum class TCrocClipTurn : uint8_t {
  Clockwise,     // one quarter on
  Anticlockwise, // one quarter back
  EvenToOne,     // 0 or 2 become 1, 1 or 3 become 2
};

class TCrocClipBaseComponentObj : public TCrocClipBaseObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipBaseComponentObj";

  // Links into the load table, in record order; nil where the record held anything but a
  // terminal.
  std::vector<TCrocClipTerminalObj*> Terminals;
  std::vector<TCrocClipMechTermObj*> MechanicalTerminals;

  // As the base, then a component with the import flag and default choice of its kind's alias.
  void Create() override;

  // The pin of terminal `index` (0-based) as the object's kind numbers it.
  virtual int GetTerminalPin(int index) const;
  virtual int GetTerminalPin2(int index) const;
  // Never part of a record; a read that comes here is damaged.
  [[noreturn]] virtual void Reserved22();
  // The PCB pin of circuit pin `pin` (1-based) in gate `gate` of the chosen choice: gate 1 from
  // the pin map, gates 2..8 from their gate maps; 0 (not connected) outside the maps.
  virtual int MapPinToPcb(int pin, int gate) const;

  // The priority flag of circuit pin `pin` (1-based) in the chosen choice.
  bool IsPriorityPin(int pin) const;
  // The next gate of the chosen choice's package as GateNumber; answers the symbol placed for
  // gate 1 of that package (nil for gate 1 itself, and for a kind without an alias).
  TAfxSymbolObj* AllocateGate();
  // The symbol placed for gate 1, which the package's later gates share.
  void StoreSharedSymbol(TAfxSymbolObj* symbol);

  // The component header: the terminal links, then the mechanical ones, the bounds, and from
  // version 4 the rotation.
  void ReadComponentHeader(TCrocClipArchive& ar);
  // As many object references as the kind has terminals.
  void ReadTerminalLinks(TCrocClipArchive& ar);
  void ReadMechanicalLinks(TCrocClipArchive& ar);

  // The rules the kinds apply to the stored rotation after their record; each clears the flips.
  void TurnOrientation(TCrocClipTurn turn);
  void SetRotation(uint8_t rotation) { Rotation = uint8_t(rotation & 3); }

protected:
  // A valued kind's display name: its value record's text, a space, then the base name; the base
  // name alone when `value` is no value record.
  std::string ValuedDisplayName(const TCrocClipBaseObj* value) const;

private:
  // The chosen choice of the kind's alias; nil for a kind without one.
  const TImportAliasSlot* ChosenSlot() const;
};

// A kind that keeps an alias record of its own, which the conversion reads and the options
// dialogs edit, with its built-in alias from the program's table under its class id.
template <class T, class Base = TCrocClipClass>
class TCrocClipAliasedClassOf : public TCrocClipClassOf<T, Base>
{
public:
  explicit TCrocClipAliasedClassOf(int kindId) : kindId_(kindId) { alias_.PartClass = this; }
  TImportComponentAliasData* AliasData() const override { return &alias_; }
  void BuildDefaultAlias(TImportComponentAliasData& alias) const override
  {
    if (const TBuiltInAlias* builtIn = FindBuiltInAlias(kindId_))
      BuildBuiltInAlias(*builtIn, alias);
  }

private:
  int kindId_;
  mutable TImportComponentAliasData alias_;
};

} // namespace tsx
