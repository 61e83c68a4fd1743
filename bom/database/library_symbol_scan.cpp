/*
 * Turns the symbols on a library document's first page into database entries, going down through
 * groups depth first. Each new entry joins the database at once, so the lookups for later objects
 * already see it. The counts of the nested calls add up to the answer, which ScanResultText puts
 * into words.
 */
#include "bom/database/library_symbol_scan.h"

#include "drawing/groups/custom_group_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/circuit/symbol_obj.h"

namespace tsx {

namespace {

int AddObjectSymbols(TBoMDatabase& db, TAfxDocumentObj& object)
{
  if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(&object)) {
    const std::string& id = symbol->SymbolId;
    // rfind from position 0 can match only at the very start, so this is a prefix test. The lookup
    // ignores case: once "RES" is added, a later "res" answers 0.
    if (id.empty() || id.rfind(SymbolIdLinkPrefix, 0) == 0 || DatabaseItemExists(db, id))
      return 0;
    auto entry = std::make_unique<TBoMDatabaseItem>();
    entry->SymbolId = id.substr(0, BoMSymbolIdLength);
    entry->Name = symbol->Name.substr(0, BoMItemNameLength);
    AddDatabaseItem(db, std::move(entry));
    return 1;
  }
  int added = 0;
  if (auto* group = dynamic_cast<TAfxCustomGroupObj*>(&object))
    for (auto& child : group->Children)
      if (child) added += AddObjectSymbols(db, *child);
  return added;
}

} // namespace

int AddDocumentSymbolsToDatabase(TBoMDatabase& db, TAfxDocument& document)
{
  TAfxDocumentPage* page = document.FirstPage();
  if (!page) return 0;
  int added = 0;
  for (auto& object : page->Objects)
    if (object) added += AddObjectSymbols(db, *object);
  return added;
}

std::string ScanResultText(int added)
{
  if (added == 0) return "Scan completed. No new symbols were found in the library.";
  return "Scan completed. " + std::to_string(added) + " new symbol(s) " +
         "were found and added to the database.";
}

} // namespace tsx
