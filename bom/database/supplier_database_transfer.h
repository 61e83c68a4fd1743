#pragma once
// Taking the supplier database to and from other files: exporting it as a database or a text
// report, chosen by the name's extension, and replacing it from a database file the user picks.
#include <cstdint>
#include <string>

namespace tsx {

constexpr int32_t UpdateSupplierDatabaseHelpContext = 1519;
constexpr int32_t ExportSupplierDatabaseHelpContext = 1522;

// Writes the current database to path: a database for ".ZQD", the text report for ".TXT" (either
// case); any other extension, or none, is refused with a message and writes nothing. A failed
// write keeps any previous file, says so and ends with the silent abort.
void ExportSupplierDatabaseTo(const std::string& path);
// Asks for the export's name in a save dialog, then exports; a cancelled dialog does nothing.
void ExportSupplierDatabase();
// Asks for a database file in an open dialog and replaces the current database from it.
void UpdateSupplierDatabase();

} // namespace tsx
