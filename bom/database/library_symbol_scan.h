#pragma once
// Adding the symbols of library documents to the supplier database: each component symbol with a
// symbol ID that has no entry yet becomes an entry without components.
#include "bom/database/bom_database.h"

namespace tsx {

class TAfxDocument;

// Walks the document's first page, groups included, and appends an entry (the symbol's name cut
// to 40 characters, default 0, no components) for every symbol ID that is neither empty, nor a
// link, nor already in db. Answers how many entries it added.
int AddDocumentSymbolsToDatabase(TBoMDatabase& db, TAfxDocument& document);

// The scan's closing message for the given count of new entries.
std::string ScanResultText(int added);

} // namespace tsx
