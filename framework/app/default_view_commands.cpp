#include "framework/app/default_commands.h"

// The view settings, zoom, window arrangement and help commands.

namespace tsx {

void DefaultSetSnapToGrid(TAfxHook& hook, bool on) {}
void DefaultSetGridVisible(TAfxHook& hook, bool on) {}
void DefaultSetLayerVisible(TAfxHook& hook, int16_t layer, bool on) {}
void DefaultSetViewQuality(TAfxHook& hook, bool on) {}
void DefaultZoomDialog(TAfxHook& hook) {}
void DefaultSetZoom(TAfxHook& hook, int16_t percent) {}
void DefaultWindowCascade(TAfxHook& hook) {}
void DefaultWindowTileHorizontally(TAfxHook& hook) {}
void DefaultWindowTileVertically(TAfxHook& hook) {}
void DefaultWindowArrangeIcons(TAfxHook& hook) {}
void DefaultHelpContents(TAfxHook& hook) {}
void DefaultHelpSearch(TAfxHook& hook) {}
void DefaultHelpUsingHelp(TAfxHook& hook) {}

} // namespace tsx
