#pragma once
// The program-wide registry of everything that can stand on a toolbar, under the command id it
// triggers, and the toolbars of the main window with the layout of their items: a hidden item
// leaves no gap and separators never lead, trail or follow one another.
//
// A toolbar item is a QAction of its toolbar: a button is a plain action (checkable for buttons
// that stay down), a separator a separator action, any other control a QWidgetAction. A toolbar's
// actions are its own: hiding one must not hide a menu item.
#include <QPointer>
#include <QtGlobal>

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QObject;
class QToolBar;
class QWidget;

namespace tsx {

constexpr size_t ToolbarItemNameCapacity = 32;

struct TAfxToolbarResource
{
  int16_t CommandId = 0;
  // Nil once the action is destroyed.
  QPointer<QAction> Control;
  std::string Name;
  bool Visible = true;
};

// Large buttons on every toolbar; the application sets it from its options.
extern bool LargeToolbarButtons;

// Appends an item; the name is cut to 32 characters and Visible taken from the action. Items live
// until the program ends.
TAfxToolbarResource* RegisterToolbarItem(int16_t commandId, QAction* control,
                                         const std::string& name);
// The same for named buttons.
TAfxToolbarResource* RegisterToolbarButton(int16_t commandId, QAction* control,
                                           const std::string& name);
// The first item registered with the id, or nil.
TAfxToolbarResource* FindToolbarResource(int16_t commandId);
QAction* FindToolbarItem(int16_t commandId);
// Does not lay the toolbar out; an unknown id does nothing.
void SetToolbarItemVisible(int16_t commandId, bool visible);
// Pressed state of a button that stays down. A button of an exclusive group (no all-up) that is
// down stays down: only pressing another button of its group releases it.
void SetButtonDown(QAction* button, bool down);
// The registry in registration order.
const std::vector<TAfxToolbarResource*>& ToolbarItemRegistry();

// Empties the registry and turns status prompts on; runs at program start.
void InitToolbarItemUnit();

class TAfxToolbar
{
public:
  explicit TAfxToolbar(QObject* owner = nullptr);
  virtual ~TAfxToolbar();
  TAfxToolbar(const TAfxToolbar&) = delete;
  TAfxToolbar& operator=(const TAfxToolbar&) = delete;

  bool Shown = false;
  // Display order; the registry owns the items.
  std::vector<TAfxToolbarResource*> Items;
  bool LargeButtons = false;
  QPointer<QToolBar> Control;

  virtual void Show();
  virtual void Hide();
  virtual std::bitset<256> GetFlagSet();
  virtual int GetCellWidth();
  virtual int GetCellHeight();
  virtual void SetupControl(QWidget* panel);
  virtual std::string GetCaption();
  virtual void ReservedA(void* p) {}

  // Appends the first item registered with the id; lays the toolbar out when it is shown.
  void AddItem(int16_t commandId);
};

// Shows, hides and orders the toolbar's actions after its Items. An item action that is not on
// the toolbar yet is added to it.
void LayoutToolbar(TAfxToolbar& toolbar);

// The three operations the layout needs of the toolbar control. The area is NoToolBarArea while
// the toolbar floats or stands outside a main window.
Qt::ToolBarArea ToolbarDockArea(const QToolBar* toolbar);
// Nested: the toolbar arranges its controls again when the last suspension ends.
void SuspendToolbarArrange(QToolBar* toolbar);
void ResumeToolbarArrange(QToolBar* toolbar);

} // namespace tsx
