#pragma once
// Installs the PCB objects' answers to what the shell asks of the circuit and PCB objects: the
// layer a new object of a class goes on, and the node commands of a track's pop-up.
namespace tsx {

void InstallShellCircuitServices();

} // namespace tsx
