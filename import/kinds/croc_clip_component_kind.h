#pragma once
// A component kind described by its table entry: terminals and their names, the terminal-to-pin
// order, the default orientation and whether the part needs a PCB symbol of its own.
#include "import/kinds/croc_clip_component_obj.h"

#include <string>
#include <vector>

namespace tsx {

struct TCrocClipKindTable
{
  int KindId = 0;
  int Terminals = 0;
  std::vector<std::string> Names{}; // pin 1 first; empty where the kind names no pins
  std::vector<int> Pins{};          // the pin of terminal 0, 1, ...; empty: terminal i is pin i + 1
  TCrocClipOrientation Default{};
  bool Connects = false; // the part joins its terminals to one another
  bool NeedsPcb = true;
  int MechanicalTerminals = 0;
};

template <class T> class TCrocClipComponentKind : public TCrocClipAliasedClassOf<T>
{
public:
  explicit TCrocClipComponentKind(TCrocClipKindTable table)
      : TCrocClipAliasedClassOf<T>(table.KindId), table_(std::move(table))
  {
  }
  int TerminalCount() const override { return table_.Terminals; }
  int MechanicalTerminalCount() const override { return table_.MechanicalTerminals; }
  std::string GetTerminalName(int pin) const override
  {
    return pin >= 1 && pin <= int(table_.Names.size()) ? table_.Names[size_t(pin - 1)]
                                                       : std::string();
  }
  TCrocClipOrientation DefaultOrientation() const override { return table_.Default; }
  int PinOfTerminal(int index) const override
  {
    return index >= 0 && index < int(table_.Pins.size()) ? table_.Pins[size_t(index)] : index + 1;
  }
  bool ConnectsTerminals() const override { return table_.Connects; }
  bool NeedsPcbSymbol() const override { return table_.NeedsPcb; }

private:
  TCrocClipKindTable table_;
};

// A kind placed as another kind is: it shares that kind's alias record and built-in alias.
template <class T> class TCrocClipSharedAliasKind : public TCrocClipComponentKind<T>
{
public:
  TCrocClipSharedAliasKind(TCrocClipKindTable table, const TCrocClipClass& owner)
      : TCrocClipComponentKind<T>(std::move(table)), owner_(owner)
  {
  }
  TImportComponentAliasData* AliasData() const override { return owner_.AliasData(); }
  void BuildDefaultAlias(TImportComponentAliasData& alias) const override
  {
    owner_.BuildDefaultAlias(alias);
  }

private:
  const TCrocClipClass& owner_;
};

} // namespace tsx
