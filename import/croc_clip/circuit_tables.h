#pragma once
// The circuit being imported: every class entry and object read from its file, the components
// that can be imported, sorted by display name, and the file's name. Filled by the analysis and
// read by the conversion; emptied before and after every import.
#include "import/archive/croc_clip_load_table.h"

#include <string>
#include <vector>

namespace tsx {

class TCrocClipBaseComponentObj;

struct TImportableComponent
{
  std::string DisplayName;
  TCrocClipBaseComponentObj* Component = nullptr; // a link into the load table
};

// Created on first use.
TCrocClipLoadTable& ArchiveLoadTable();
std::vector<TImportableComponent>& ImportableComponents();

// The full path of the circuit being imported.
const std::string& ImportFileName();
void SetImportFileName(const std::string& fileName);

// Frees every object read and empties the importable-component list.
void ResetCircuitTables();

} // namespace tsx
