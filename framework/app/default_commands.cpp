#include "framework/app/default_commands.h"

// The commands need the active view, the document windows, the clipboard, printing and help;
// until those are linked in, each command finds nothing to act on and returns.

namespace tsx {

void DefaultFileNew(TAfxHook& hook) {}
void DefaultFileOpen(TAfxHook& hook) {}
void DefaultOpenFile(TAfxHook& hook, const std::string& fileName) {}
void DefaultFileClose(TAfxHook& hook) {}
void DefaultFileSave(TAfxHook& hook) {}
void DefaultFileSaveAs(TAfxHook& hook) {}
void DefaultFileSummaryInfo(TAfxHook& hook) {}
void DefaultFilePrint(TAfxHook& hook) {}
void DefaultFilePrintSetup(TAfxHook& hook) {}
void DefaultFilePrintPreview(TAfxHook& hook) {}
void DefaultFileExit(TAfxHook& hook) {}
void DefaultEditUndo(TAfxHook& hook) {}
void DefaultEditCut(TAfxHook& hook) {}
void DefaultEditCopy(TAfxHook& hook) {}
void DefaultEditPaste(TAfxHook& hook) {}
void DefaultEditDelete(TAfxHook& hook) {}
void DefaultEditSelectAll(TAfxHook& hook) {}
void DefaultEditClearSelection(TAfxHook& hook) {}
void DefaultEditBringToFront(TAfxHook& hook) {}
void DefaultEditSendToBack(TAfxHook& hook) {}
void DefaultSetSnapToGrid(TAfxHook& hook, bool on) {}
void DefaultSetGridVisible(TAfxHook& hook, bool on) {}
void DefaultSetLayerVisible(TAfxHook& hook, int16_t layer, bool on) {}
void DefaultSetViewQuality(TAfxHook& hook, bool on) {}
void DefaultZoomDialog(TAfxHook& hook) {}
void DefaultSetZoom(TAfxHook& hook, int16_t percent) {}
void DefaultLockSelection(TAfxHook& hook) {}
void DefaultUnlockSelection(TAfxHook& hook) {}
void DefaultInsertFile(TAfxHook& hook) {}
void DefaultWindowNew(TAfxHook& hook) {}
void DefaultWindowCascade(TAfxHook& hook) {}
void DefaultWindowTileHorizontally(TAfxHook& hook) {}
void DefaultWindowTileVertically(TAfxHook& hook) {}
void DefaultWindowArrangeIcons(TAfxHook& hook) {}
void DefaultHelpContents(TAfxHook& hook) {}
void DefaultHelpSearch(TAfxHook& hook) {}
void DefaultHelpUsingHelp(TAfxHook& hook) {}

} // namespace tsx
