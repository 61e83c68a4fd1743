#include "import/croc_clip/circuit_analysis.h"

namespace tsx {

void ImportCrocClipFile(const std::string&) {}
bool AnalyseCircuit(const std::string&) { return false; }
void ListImportableComponents() {}
bool CheckComponentsSelected() { return true; }

} // namespace tsx
