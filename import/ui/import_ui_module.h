#pragma once
// Start-up of the conversions' dialogs: the dialog that Make PCB shows before it converts.
namespace tsx {

void InitImportUiModule();

} // namespace tsx
