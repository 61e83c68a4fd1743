#pragma once
// Start-up of the import: the importable part kinds are registered, so that the alias settings
// can be read into them.
namespace tsx {

void InitImportModule();

} // namespace tsx
