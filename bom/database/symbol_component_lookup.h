#pragma once
// Prices an object from the supplier database: the component a symbol chose, or its entry's
// default, or the "(N/A)" texts when the database has none for its symbol ID.
#include "bom/database/bom_database.h"

#include <cstdint>
#include <string>

namespace tsx {

class TAfxPersistent;

struct TSymbolComponent
{
  std::string Supplier;
  std::string StockCode;
  int32_t UnitCost = 0;
  std::string Notes;
};

constexpr const char* NotAvailableText = "(N/A)";

// object is the symbol whose chosen component key counts; any other object (a board outline)
// or nil has none. Always gives an answer.
TSymbolComponent LookupSymbolComponent(const TBoMDatabase& db, const TAfxPersistent* object,
                                       const std::string& symbolId);

} // namespace tsx
