/*
 * SetUp builds the toolbars and menus, registers them by command number and makes the details
 * objects that describe them, then shows the window. Several commands, such as cmCut, sit on a
 * toolbar and in menus under the same number, so one command can be followed through all its
 * places. Results can be read from Shown(), from the hook's told list and from messages, which
 * collects the text of error boxes.
 */
#pragma once
// Toolbars and menus of a small main window of the tests' own, registered for customisation, and
// a hook that says which customisation dialog is open and records what the framework tells it.
#include "framework/app/afx_hook.h"
#include "framework/app/interface_setup.h"
#include "framework/app/message_box.h"
#include "framework/controls/button_glyph.h"
#include "framework/controls/glyph_sheet_layout.h"
#include "framework/controls/menu_commands.h"
#include "framework/controls/menu_options.h"
#include "framework/controls/options_dialog_support.h"
#include "framework/controls/toolbar_items.h"
#include "framework/controls/toolbar_options.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>
#include <string>
#include <vector>

namespace tsx {

// The two dialog flags are plain fields for a test to set. The description calls append to told in
// the order they arrive, so both their order and their number can be checked.
class TCustomisationHook : public TAfxHook
{
public:
  // The sheet starts transparent and each cell gets its own colour, so a single pixel tells which
  // glyph was drawn.
  TCustomisationHook() : sheet(GlyphSheetSize(false), QImage::Format_ARGB32)
  {
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int n = 0; n < GlyphSheetCells; ++n)
      p.fillRect(GlyphCell(n, false), CellColour(n));
  }
  // n must lie in 0 to 255 to give valid colour parts; cell 3 is (3, 252, 40).
  static QColor CellColour(int n) { return QColor(n, 255 - n, 40); }

  bool IsToolbarOptionsDialogOpen() override { return toolbarDialogOpen; }
  bool IsMenuOptionsDialogOpen() override { return menuDialogOpen; }
  void MenusChanged() override { ++menusChanged; }
  void ShowToolbarDescription() override { told.push_back("toolbar"); }
  void ShowToolbarButtonDescription() override
  {
    // With no current details the entry is "button: " and nothing after it.
    told.push_back("button: " + (CurrentToolbarDetails ? CurrentToolbarDetails->Description : ""));
  }
  void ShowMenuDescription() override { told.push_back("menu"); }
  void ShowMenuItemDescription() override
  {
    told.push_back("command: " + (CurrentMenuDetails ? CurrentMenuDetails->Description : ""));
  }
  // The sheet stays a member of the hook, so the pointer is good only while the hook lives.
  QImage* GetToolbarGlyphs() override { return &sheet; }

  bool toolbarDialogOpen = false;
  bool menuDialogOpen = false;
  int menusChanged = 0;
  std::vector<std::string> told;
  QImage sheet;
};

class TTestToolbar : public TAfxToolbar
{
public:
  explicit TTestToolbar(std::string caption) : caption_(std::move(caption)) {}
  std::string GetCaption() override { return caption_; }

private:
  std::string caption_;
};

// Command numbers of the test window.
enum : int16_t {
  // The numbers run on from 101, so cmDelete is 112. Inserting a name shifts those after it.
  cmNew = 101,
  cmOpen,
  cmCut,
  cmCopy,
  cmZoomBox,
  cmTop,
  cmBottom,
  cmExit,
  cmUndo,
  cmGroup,
  cmUngroup,
  cmDelete,
  // Toolbar separators are registered items too and need numbers of their own; separators in the
  // menus have none.
  cmSep1 = 601,
  cmSep2,
  cmFileMenu = 1,
  cmEditMenu,
  cmObjectPopup
};

class CustomisationTest : public testing::Test
{
protected:
  // The Init calls come before anything is registered, and the message box handler is in place
  // before building, so an error raised on the way lands in messages.
  void SetUp() override
  {
    InitToolbarItemUnit();
    InitMenuCommandUnit();
    InitOptionsUnit();
    InterfaceSetup = false;
    // Only an error box with a lone Cancel button is expected; another kind or set of buttons
    // fails the test. The handler captures the fixture, so TearDown must put the former one back.
    previousBox_ = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                               TMessageButtons buttons, int32_t, int, int) {
      messages.push_back(text);
      EXPECT_EQ(kind, mkError);
      EXPECT_EQ(buttons, mbCancel);
      return int16_t(mrCancel);
    });
    BuildToolbars();
    BuildMenus();
    window.show();
  }
  void TearDown() override
  {
    SetMessageBoxHandler(previousBox_);
    // This runs while the window, toolbars and menus still exist, as members are destroyed only
    // after TearDown.
    InitOptionsUnit();
    InterfaceSetup = true;
  }

  // Standard: New, Open, separator, Cut, Copy, separator, a zoom box. Layers: Top, Bottom.
  void BuildToolbars()
  {
    standardBar = window.addToolBar("Standard");
    layersBar = window.addToolBar("Layers");
    // Control must be set before the helpers below run, because they make it the parent of each
    // new action.
    standard.Control = standardBar;
    layers.Control = layersBar;
    // Shared by all calls of the button helper: New gets 3, Open 4, Cut 5, Copy 6, Top 7 and
    // Bottom 8. Separators and the zoom box take no number.
    int16_t glyph = 3;
    auto button = [&](TAfxToolbar& bar, int16_t id, const char* name, const char* hint) {
      auto* a = new QAction(name, bar.Control.data());
      // The tip holds two parts split by a bar, as in "New|Starts a new design".
      a->setToolTip(QString(name) + "|" + hint);
      SetButtonGlyphIndex(*a, glyph++);
      // AddItem is given only the number, so the action is registered under it first.
      RegisterToolbarButton(id, a, name);
      bar.AddItem(id);
      return a;
    };
    auto separator = [&](TAfxToolbar& bar, int16_t id) {
      auto* a = new QAction(bar.Control.data());
      a->setSeparator(true);
      RegisterToolbarItem(id, a, "");
      bar.AddItem(id);
      return a;
    };
    newButton = button(standard, cmNew, "New", "Starts a new design");
    openButton = button(standard, cmOpen, "Open", "Opens a design");
    separator1 = separator(standard, cmSep1);
    cutButton = button(standard, cmCut, "Cut", "Cuts the selection");
    copyButton = button(standard, cmCopy, "Copy", "Copies the selection");
    separator2 = separator(standard, cmSep2);
    zoomBox = new QWidgetAction(standardBar);
    zoomBox->setText("Zoom");
    RegisterToolbarItem(cmZoomBox, zoomBox, "Zoom");
    standard.AddItem(cmZoomBox);
    topButton = button(layers, cmTop, "Top", "Shows the top layer");
    bottomButton = button(layers, cmBottom, "Bottom", "Shows the bottom layer");
    standard.Show();
    layers.Show();
    LayoutToolbar(standard);
    LayoutToolbar(layers);
    // The details are made last, from bars that already hold all their items.
    standardDetails = TAfxOptionsToolbarDetails::Create(standard, "ControlBar");
    layersDetails = TAfxOptionsToolbarDetails::Create(layers, "LayersBar");
  }

  QAction* Command(QMenu* menu, const char* caption, int16_t id, const char* hint = "")
  {
    QAction* a = menu->addAction(caption);
    SetMenuCommandId(*a, id);
    a->setStatusTip(hint);
    return a;
  }

  // File: New, Open, -, Exit (not hideable). Edit: Undo, -, Cut, Copy, -, Arrange (Group, -,
  // Ungroup). A pop-up: a title that is never governed, Cut, Copy, -, Delete, then an item past
  // the governed ones.
  void BuildMenus()
  {
    fileMenu = window.menuBar()->addMenu("&File");
    Command(fileMenu, "&New", cmNew, "Starts a new design");
    Command(fileMenu, "&Open...", cmOpen);
    fileMenu->addSeparator();
    Command(fileMenu, "E&xit", cmExit);
    editMenu = window.menuBar()->addMenu("&Edit");
    Command(editMenu, "&Undo", cmUndo);
    editMenu->addSeparator();
    Command(editMenu, "Cu&t", cmCut, "Cuts the selection");
    Command(editMenu, "&Copy", cmCopy);
    editMenu->addSeparator();
    arrangeMenu = editMenu->addMenu("&Arrange");
    Command(arrangeMenu, "&Group", cmGroup);
    arrangeMenu->addSeparator();
    Command(arrangeMenu, "&Ungroup", cmUngroup);
    RegisterMenu(cmFileMenu, fileMenu);
    RegisterMenu(cmEditMenu, editMenu);

    popup = new QMenu(&window);
    // This action gets no command number, unlike the other entries apart from the separator.
    popup->addAction("Title");
    Command(popup, "Cu&t", cmCut);
    Command(popup, "&Copy", cmCopy);
    popup->addSeparator();
    Command(popup, "&Delete", cmDelete);
    beyondPopup = Command(popup, "Beyond", 999);
    RegisterMenu(cmObjectPopup, popup);

    // The menu is looked up by its number, so RegisterMenu has to come first. File gets no AddItem
    // calls, while Edit, created with the last two flags the other way round, has its items added
    // by hand.
    fileDetails =
        TAfxOptionsMenuDetails::Create(FindMenu(cmFileMenu)->menuAction(), "", "File", true, false);
    // Edit's items one by one, its submenu's as sub-items, by command number where they have
    // one.
    editDetails = TAfxOptionsMenuDetails::Create(editMenu->menuAction(), "", "Edit", false, true);
    // The indices are Undo 0, separator 1, Cut 2, Copy 3, separator 4, Arrange 5. The separators
    // have no number and are passed as actions, so a new Edit entry means checking edit[1] and
    // edit[4].
    const QList<QAction*> edit = editMenu->actions();
    editDetails->AddItem(cmUndo);
    editDetails->AddItem(edit[1]);
    editDetails->AddItem(cmCut);
    editDetails->AddItem(cmCopy);
    editDetails->AddItem(edit[4]);
    editDetails->AddItem(arrangeMenu->menuAction());
    // Sub-items are added right after the item of their submenu; index 1 in Arrange is its
    // separator.
    editDetails->AddSubItem(cmGroup);
    editDetails->AddSubItem(arrangeMenu->actions()[1]);
    editDetails->AddSubItem(cmUngroup);
    // The pop-up holds Title 0, Cut 1, Copy 2, separator 3, Delete 4 and Beyond 5, so the 5 passed
    // here is the index of the first action left ungoverned.
    popupDetails = TAfxOptionsMenuDetails::CreateForPopup(FindMenu(cmObjectPopup), "Object",
                                                          "ObjectPopup", true, true, 5);
  }

  // The visible actions of a menu or toolbar as their texts ("-" for a separator).
  static std::string Shown(const QList<QAction*>& actions)
  {
    // With everything visible, the Standard bar gives "New Open - Cut Copy - Zoom" and File gives
    // "&New &Open... - E&xit", as the ampersands stay in. If all are hidden the text is empty.
    std::string out;
    for (const QAction* a : actions)
      if (a->isVisible())
        out += (out.empty() ? "" : " ") +
               (a->isSeparator() ? std::string("-") : a->text().toStdString());
    return out;
  }

  // Declared first, so it is built before the window and toolbars and outlives them.
  TCustomisationHook hook;
  QMainWindow window;
  QToolBar* standardBar = nullptr;
  QToolBar* layersBar = nullptr;
  TTestToolbar standard{"Standard"}, layers{"Layers"};
  // Set by BuildToolbars and owned by their toolbars as Qt children, so the fixture does not
  // delete them.
  QAction *newButton, *openButton, *separator1, *cutButton, *copyButton, *separator2, *topButton,
      *bottomButton;
  QWidgetAction* zoomBox = nullptr;
  QMenu *fileMenu, *editMenu, *arrangeMenu, *popup;
  QAction* beyondPopup = nullptr;
  TAfxOptionsToolbarDetails *standardDetails, *layersDetails;
  TAfxOptionsMenuDetails *fileDetails, *editDetails, *popupDetails;
  std::vector<std::string> messages;

private:
  TMessageBoxHandler previousBox_;
};

} // namespace tsx
