#pragma once
// The two document-wide broadcasts around a transform of the selection: every object of the
// active view's page remembers its bounds first, and every selected object is told afterwards
// where it was and where it is, so that objects tied to it can follow.
namespace tsx {

// Every object of the page shown in the active view, in list order, keeps its bounds as its
// reference rectangle. Nothing happens without an active view.
void RememberObjectBounds();
// Each object of the active view's selection, in selection order, hears its reference and its
// current bounds; locked objects are left out when onlyUnlocked is set.
void NotifySelectionMoved(bool onlyUnlocked);

} // namespace tsx
