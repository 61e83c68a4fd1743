#pragma once
// The framework's File, Edit, View, Window and Help commands, the bodies of the hook's command
// operations. Each takes the hook it runs for, so that a command made of other commands (Cut is
// Copy then Delete) reaches the application's overrides of them.
#include <cstdint>
#include <functional>
#include <string>

namespace tsx {

class TAfxHook;

void DefaultFileNew(TAfxHook& hook);
void DefaultFileOpen(TAfxHook& hook);
void DefaultOpenFile(TAfxHook& hook, const std::string& fileName);
void DefaultFileClose(TAfxHook& hook);
void DefaultFileSave(TAfxHook& hook);
void DefaultFileSaveAs(TAfxHook& hook);
void DefaultFileSummaryInfo(TAfxHook& hook);
void DefaultFilePrint(TAfxHook& hook);
void DefaultFilePrintSetup(TAfxHook& hook);
void DefaultFilePrintPreview(TAfxHook& hook);
void DefaultFileExit(TAfxHook& hook);
void DefaultEditUndo(TAfxHook& hook);
void DefaultEditCut(TAfxHook& hook);
void DefaultEditCopy(TAfxHook& hook);
void DefaultEditPaste(TAfxHook& hook);
void DefaultEditDelete(TAfxHook& hook);
void DefaultEditSelectAll(TAfxHook& hook);
void DefaultEditClearSelection(TAfxHook& hook);
void DefaultEditBringToFront(TAfxHook& hook);
void DefaultEditSendToBack(TAfxHook& hook);
void DefaultSetSnapToGrid(TAfxHook& hook, bool on);
void DefaultSetGridVisible(TAfxHook& hook, bool on);
void DefaultSetLayerVisible(TAfxHook& hook, int16_t layer, bool on);
void DefaultSetViewQuality(TAfxHook& hook, bool on);
void DefaultZoomDialog(TAfxHook& hook);
// The zoom dialog, as the user interface installs it; without one the command does nothing.
// Returns the previous one.
std::function<void()> SetZoomDialogHandler(std::function<void()> handler);
void DefaultSetZoom(TAfxHook& hook, int16_t percent);
void DefaultLockSelection(TAfxHook& hook);
void DefaultUnlockSelection(TAfxHook& hook);
void DefaultInsertFile(TAfxHook& hook);
void DefaultWindowNew(TAfxHook& hook);
void DefaultWindowCascade(TAfxHook& hook);
void DefaultWindowTileHorizontally(TAfxHook& hook);
void DefaultWindowTileVertically(TAfxHook& hook);
void DefaultWindowArrangeIcons(TAfxHook& hook);
void DefaultHelpContents(TAfxHook& hook);
void DefaultHelpSearch(TAfxHook& hook);
void DefaultHelpUsingHelp(TAfxHook& hook);

} // namespace tsx
