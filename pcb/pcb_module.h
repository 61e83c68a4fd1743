#pragma once
// Start-up of the PCB objects: registers their stream classes and object kinds.
namespace tsx {

void InitPcbModule();

} // namespace tsx
