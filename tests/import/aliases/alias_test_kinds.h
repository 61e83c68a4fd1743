#pragma once
// Part kinds for the alias table's tests: a kind answers its terminal count, keeps its own alias
// record and builds its built-in alias from the program's table (or from a function).
#include "import/aliases/alias_part_class.h"
#include "import/aliases/built_in_aliases.h"
#include "import/aliases/component_alias_data.h"

#include <functional>

namespace tsx {

class TTestPartClass : public TImportAliasPartClass
{
public:
  using TBuild = std::function<void(TImportComponentAliasData&)>;
  TTestPartClass(int terminals, TBuild build) : terminals_(terminals), build_(std::move(build)) {}
  // The kind with the program's built-in alias of class id `kindId`.
  TTestPartClass(int terminals, int kindId)
      : TTestPartClass(terminals, [kindId](TImportComponentAliasData& alias) {
          BuildBuiltInAlias(*FindBuiltInAlias(kindId), alias);
        })
  {
  }

  int TerminalCount() const override { return terminals_; }
  TImportComponentAliasData* AliasData() const override { return &own_; }
  void BuildDefaultAlias(TImportComponentAliasData& alias) const override { build_(alias); }

private:
  int terminals_;
  TBuild build_;
  mutable TImportComponentAliasData own_;
};

} // namespace tsx
