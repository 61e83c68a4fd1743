#pragma once
// The supplier database's file: reading one whole before it is used, writing one through the
// safe-save stream so that a failed save keeps the previous file, and the program's current
// database, read from SUPPLIER.ZQD beside the program at start-up.
#include "bom/database/bom_database.h"

#include <memory>
#include <string>

namespace tsx {

constexpr const char* SupplierDatabaseFileName = "SUPPLIER.ZQD";

// The program's one database; there is always one (empty until start-up reads the file).
TBoMDatabase& CurrentSupplierDatabase();
// Makes db current and frees the previous one.
void SetCurrentSupplierDatabase(std::unique_ptr<TBoMDatabase> db);

// SUPPLIER.ZQD in the program's folder, found without regard to case.
std::string SupplierDatabasePath();

// A complete database read from the file. A file that cannot be read or is not a whole
// database ends with the silent abort, after the load's message when showMessages is set.
std::unique_ptr<TBoMDatabase> LoadSupplierDatabase(const std::string& path, bool showMessages);
// Writes db whole to a new file that then replaces the one at path. On any failure the previous
// file stays as it was, the user is told so, and the silent abort passes on.
void SaveSupplierDatabase(const std::string& path, const TBoMDatabase& db);
void SaveStartupSupplierDatabase();
void SaveSupplierDatabaseAs(const std::string& path);

// Start-up: the current database from SupplierDatabasePath, or an empty one after the load's
// message and "Unable to read component supplier database". Never throws.
void ReadStartupSupplierDatabase();
// Loads the file and, when it is whole, makes it current and saves it as the start-up file;
// otherwise keeps the current database. Answers whether it was replaced.
bool ReplaceSupplierDatabase(const std::string& path);

} // namespace tsx
