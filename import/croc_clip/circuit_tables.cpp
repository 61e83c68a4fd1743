#include "import/croc_clip/circuit_tables.h"

namespace tsx {

TCrocClipLoadTable& ArchiveLoadTable()
{
  static TCrocClipLoadTable table;
  return table;
}

std::vector<TImportableComponent>& ImportableComponents()
{
  static std::vector<TImportableComponent> list;
  return list;
}

namespace {

std::string& FileName()
{
  static std::string name;
  return name;
}

} // namespace

const std::string& ImportFileName()
{
  return FileName();
}

void SetImportFileName(const std::string& fileName)
{
  FileName() = fileName;
}

void ResetCircuitTables()
{
  // The list links into the table, so it goes first.
  ImportableComponents().clear();
  ArchiveLoadTable().Clear();
}

} // namespace tsx
