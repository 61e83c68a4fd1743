// Edit..., Insert > Copy as Bitmap and Copy as Metafile, the Editing toolbar's Group and Ungroup
// buttons and the layer controls: the command table's entries connected to their handlers.
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/layer_controls.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/selection_commands.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>
#include <QMainWindow>

namespace tsx {

void AddSelectionCommands(QMainWindow&)
{
  SetCommandHandler("EditItem", EditSelectedObjectCommand);
  SetCommandHandler("InsertBitmapCopy", CopyAsBitmapCommand);
  SetCommandHandler("InsertMetafileCopy", CopyAsMetafileCommand);
  SetCommandHandler("GroupButton", GroupButtonClick);
  SetCommandHandler("UngroupButton", UngroupButtonClick);
  ConnectLayerControls();
}

} // namespace tsx
