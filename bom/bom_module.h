#pragma once
// Start-up of the bill of materials and output: the print settings' defaults.
namespace tsx {

void InitBomModule();

} // namespace tsx
