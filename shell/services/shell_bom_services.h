#pragma once
// Installs the bill of materials' and the print styles' answers to what the shell asks of them.
namespace tsx {

void InstallShellBomServices();

} // namespace tsx
