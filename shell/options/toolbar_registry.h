#pragma once
// The main window's toolbars as the toolbar customisation knows them: their records, and what the
// menus and pop-ups ask of them.
#include "framework/controls/toolbar_items.h"

#include <string>

class QMainWindow;
class QToolBar;

namespace tsx {

class TIniFile;

// One of the main window's toolbars: its buttons and separators in the toolbar's order, and the
// toolbar's own caption in the customisation list.
class TMainToolbar : public TAfxToolbar
{
public:
  explicit TMainToolbar(QToolBar& bar);
  std::string GetCaption() override;
};

class TControlToolbar final : public TMainToolbar // Standard
{
public:
  using TMainToolbar::TMainToolbar;
};
class TItemToolbar final : public TMainToolbar // Editing
{
public:
  using TMainToolbar::TMainToolbar;
};
class TToolsToolbar final : public TMainToolbar // Design
{
public:
  using TMainToolbar::TMainToolbar;
};
class TStyleToolbar final : public TMainToolbar // Style
{
public:
  using TMainToolbar::TMainToolbar;
};
class TLayersToolbar final : public TMainToolbar // Layers
{
public:
  using TMainToolbar::TMainToolbar;
};

// The five records anew for the window's toolbars, in the dialog's order: ControlBar, ItemBar,
// ToolsBar, StyleBar, LayersBar. Each takes its toolbar's buttons, separators left out, all
// available.
void RegisterToolbarOptions(QMainWindow& window);
// Every record's [Toolbars] string. A string written with a digit for each separator too (as
// older settings files have them) is recognised by its length and read button by button.
void ReadToolbarStrings(const TIniFile& ini);
// Every record and toolbar object dropped; the window's toolbars are going.
void ForgetToolbarOptions();

// Index 0 Standard, 1 Editing, 2 Layers, 3 Design, 4 Style: true when that toolbar has an
// available button (every toolbar has while none is registered); false for other indices.
// View > Toolbars and the toolbar pop-up enable their show and hide items with it.
bool ToolbarHasAvailableButton(int index);

} // namespace tsx
