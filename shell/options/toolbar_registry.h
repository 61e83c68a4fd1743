#pragma once
// The main window's toolbars as the toolbar customisation knows them: their records, and what the
// menus and pop-ups ask of them.
namespace tsx {

// Index 0 Standard, 1 Editing, 2 Layers, 3 Design, 4 Style: true when that toolbar has an
// available button (every toolbar has while none is registered); false for other indices.
// View > Toolbars and the toolbar pop-up enable their show and hide items with it.
bool ToolbarHasAvailableButton(int index);

} // namespace tsx
