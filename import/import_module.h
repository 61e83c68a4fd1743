#pragma once
// Start-up of the import: the importable part kinds are registered, so that the alias settings
// can be read into them, and hold their built-in aliases until then.
namespace tsx {

void InitImportModule();

} // namespace tsx
