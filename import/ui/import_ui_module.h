#pragma once
// Start-up of the conversions' dialogs: the dialogs that Make PCB and the Crocodile Clips import
// show before they convert, and the import's check that some component is to be imported.
namespace tsx {

void InitImportUiModule();

} // namespace tsx
