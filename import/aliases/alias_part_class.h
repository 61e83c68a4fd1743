#pragma once
// What the component alias table asks of a circuit part kind's class: its terminals, how many
// gates one package of it holds, its own alias record and its built-in alias. The part kinds'
// classes answer it; the table never needs more of them.
#include <string>

namespace tsx {

class TImportComponentAliasData;

class TImportAliasPartClass
{
public:
  virtual ~TImportAliasPartClass() = default;

  // The number of circuit pins of the kind; the text forms of a slot hold this many values.
  virtual int TerminalCount() const = 0;
  // Gates that share one package: 8 while the kind has at most 8 terminals, else 1.
  virtual int MaxGateCount() const { return TerminalCount() <= 8 ? 8 : 1; }
  // The name of circuit pin `pin` (1-based); empty where the kind names none.
  virtual std::string GetTerminalName(int pin) const { return {}; }
  // The kind's own alias record, which the conversion reads; nil while the kind has none.
  virtual TImportComponentAliasData* AliasData() const { return nullptr; }
  // Fills a cleared record with the kind's built-in title, choices and default choice.
  virtual void BuildDefaultAlias(TImportComponentAliasData& alias) const {}
};

} // namespace tsx
