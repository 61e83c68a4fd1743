#pragma once
// Opening a Crocodile Clips circuit for import: the file is read whole into the circuit tables,
// checked, and its importable components listed; the user confirms and the conversion runs.
#include "import/archive/archive_failure.h"

#include <cstdint>
#include <string>

namespace tsx {

// Analyses the circuit, asks, converts, and always empties the tables afterwards.
void ImportCrocClipFile(const std::string& fileName);
// True when the circuit can be imported; otherwise the user has been told why. Components of a
// kind without PCB symbol choices have been switched off, with one warning for them all.
bool AnalyseCircuit(const std::string& fileName);
// Fills ImportableComponents() from the load table, sorted by display name.
void ListImportableComponents();
// True when at least one listed component will be imported; otherwise "No components selected
// for import" has been shown.
bool CheckComponentsSelected();

// What the last analysis read: why its read stopped (kind None when it did not) and the archive
// version the circuit was read at.
const TArchiveFailure& LastArchiveFailure();
uint16_t LastArchiveVersion();

} // namespace tsx
