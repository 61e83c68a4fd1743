#pragma once
// Installs the router's answers to what the shell asks of it (net optimisation at idle moments).
namespace tsx {

void InstallShellRouterServices();

} // namespace tsx
