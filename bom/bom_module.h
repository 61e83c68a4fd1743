#pragma once
// Start-up of the bill of materials and output: the supplier database's stream classes, the
// remembered print options and the softened board outline on paper.
namespace tsx {

void InitBomModule();

} // namespace tsx
