#pragma once
// Installs the conversion progress panel's window: made over the main window and placed beside
// its documents.
namespace tsx {

void InstallShellConversionProgress();

} // namespace tsx
