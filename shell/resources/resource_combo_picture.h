#pragma once
// The resource form's combo-box picture (24 x 22), drawn from data/pictures/combo_box.svg: what
// the toolbar customisation list shows for the active-layer box and any other drop-down list of
// a toolbar.
namespace tsx {

// Draws the picture and hands it to the framework's customisation list; a source that cannot be
// drawn leaves the list without it (with a warning).
void InstallResourceComboPicture();

} // namespace tsx
