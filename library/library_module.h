#pragma once
// Start-up of the component libraries: the library manager reads the libraries beside the
// program, and the parts bin's services are installed.
namespace tsx {

void InitLibraryModule();

} // namespace tsx
