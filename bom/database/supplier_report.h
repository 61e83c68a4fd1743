#pragma once
// The supplier database as a text report: its title, its count of entries and every entry with
// its components, one per line, each line ended with CR LF.
#include "bom/database/bom_database.h"

#include <string>

namespace tsx {

// The report's text; generated names the moment it is dated with.
std::string SupplierReportText(const TBoMDatabase& db, const std::string& generated);
// Writes the report dated now through the safe-save stream. A failed write keeps any previous
// file, says so and ends with the silent abort.
void WriteSupplierReport(const std::string& path, const TBoMDatabase& db);

} // namespace tsx
