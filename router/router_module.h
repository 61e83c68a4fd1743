#pragma once
// Start-up of the router: installs its services for the lower layers and the shell.
namespace tsx {

void InitRouterModule();

} // namespace tsx
