/*
 * Keeps a process-wide list of toolbar items found by command id, and arranges each toolbar's
 * actions after its own list of pointers into that registry. Visibility is only noted in the
 * registry record; it reaches the screen when LayoutToolbar next runs, which orders the actions,
 * hides them all and then shows the wanted ones. The layout works with the toolbar's own arranging
 * suspended through a nesting count, and with redrawing off when the toolbar is visible and
 * docked. Items must be registered before AddItem can find them.
 */
#include "framework/controls/toolbar_items.h"

#include "framework/app/framework_strings.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/progress.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QVariant>

#include <memory>
#include <utility>

namespace tsx {

bool LargeToolbarButtons = false;

namespace {

// The items vector is the list handed out to callers; owned keeps the same records alive on the
// heap, so their addresses survive growth of either vector.
struct TRegistry
{
  std::vector<std::unique_ptr<TAfxToolbarResource>> owned;
  std::vector<TAfxToolbarResource*> items;
};

TRegistry& Registry()
{
  static TRegistry r;
  return r;
}

// The nesting count lives on the toolbar itself, so that every holder of the control shares it.
constexpr const char* ArrangeSuspensions = "tsxArrangeSuspensions";

} // namespace

TAfxToolbarResource* RegisterToolbarItem(int16_t commandId, QAction* control,
                                         const std::string& name)
{
  auto item = std::make_unique<TAfxToolbarResource>();
  item->CommandId = commandId;
  item->Control = control;
  item->Name = name.substr(0, ToolbarItemNameCapacity);
  // An item registered without an action starts hidden.
  item->Visible = control ? control->isVisible() : false;
  TRegistry& r = Registry();
  r.items.push_back(item.get());
  r.owned.push_back(std::move(item));
  return r.items.back();
}

TAfxToolbarResource* RegisterToolbarButton(int16_t commandId, QAction* control,
                                           const std::string& name)
{
  return RegisterToolbarItem(commandId, control, name);
}

TAfxToolbarResource* FindToolbarResource(int16_t commandId)
{
  for (TAfxToolbarResource* item : Registry().items)
    if (item->CommandId == commandId) return item;
  return nullptr;
}

QAction* FindToolbarItem(int16_t commandId)
{
  TAfxToolbarResource* item = FindToolbarResource(commandId);
  return item ? item->Control.data() : nullptr;
}

void SetToolbarItemVisible(int16_t commandId, bool visible)
{
  // Where several items share an id, only the first one registered is changed.
  if (TAfxToolbarResource* item = FindToolbarResource(commandId)) item->Visible = visible;
}

void SetButtonDown(QAction* button, bool down)
{
  if (!button || !button->isCheckable() || button->isChecked() == down) return;
  const QActionGroup* group = button->actionGroup();
  // Getting here with the button checked means a release was asked for, and granting it would
  // leave the group with no button down.
  if (button->isChecked() && group &&
      group->exclusionPolicy() == QActionGroup::ExclusionPolicy::Exclusive)
    return;
  // An exclusive group releases the button that was down before.
  button->setChecked(down);
}

const std::vector<TAfxToolbarResource*>& ToolbarItemRegistry()
{
  return Registry().items;
}

void InitToolbarItemUnit()
{
  // Frees every record, so it has to run before a toolbar or an options record holds pointers to
  // them.
  TRegistry& r = Registry();
  r.items.clear();
  r.owned.clear();
  StatusPromptsEnabled = true;
}

TAfxToolbar::TAfxToolbar(QObject* owner) {}

TAfxToolbar::~TAfxToolbar() = default;

void TAfxToolbar::Show()
{
  Shown = true;
  if (Control) Control->show();
}

void TAfxToolbar::Hide()
{
  Shown = false;
  if (Control) Control->hide();
}

std::bitset<256> TAfxToolbar::GetFlagSet()
{
  std::bitset<256> flags;
  for (int i = 0; i <= 4; ++i)
    flags.set(size_t(i));
  return flags;
}

int TAfxToolbar::GetCellWidth()
{
  return LargeButtons ? 38 : 30;
}

int TAfxToolbar::GetCellHeight()
{
  return LargeButtons ? 40 : 32;
}

void TAfxToolbar::SetupControl(QWidget* panel)
{
  // Tool tips and the flat look are Qt's own; only the outer bevel has to go.
  if (auto* frame = qobject_cast<QFrame*>(panel)) frame->setFrameShape(QFrame::NoFrame);
}

std::string TAfxToolbar::GetCaption()
{
  return FrameworkString(fsToolbar);
}

void TAfxToolbar::AddItem(int16_t commandId)
{
  TAfxToolbarResource* item = FindToolbarResource(commandId);
  if (!item) return;
  Items.push_back(item);
  // Show does not lay the toolbar out, so items added before it wait for a separate LayoutToolbar
  // call.
  if (Shown) LayoutToolbar(*this);
}

Qt::ToolBarArea ToolbarDockArea(const QToolBar* toolbar)
{
  if (!toolbar || toolbar->isFloating()) return Qt::NoToolBarArea;
  const auto* window = qobject_cast<const QMainWindow*>(toolbar->parentWidget());
  return window ? window->toolBarArea(const_cast<QToolBar*>(toolbar)) : Qt::NoToolBarArea;
}

void SuspendToolbarArrange(QToolBar* toolbar)
{
  if (!toolbar) return;
  // A property that was not set yet reads as 0, so the first suspension makes the count 1.
  const int count = toolbar->property(ArrangeSuspensions).toInt();
  toolbar->setProperty(ArrangeSuspensions, count + 1);
  if (toolbar->layout()) toolbar->layout()->setEnabled(false);
}

void ResumeToolbarArrange(QToolBar* toolbar)
{
  if (!toolbar) return;
  // What remains after this call. With two suspensions the first resume leaves 1 and returns; the
  // second reaches 0 and arranges. A resume without a suspension is held at 0, so that later pairs
  // still balance.
  const int count = toolbar->property(ArrangeSuspensions).toInt() - 1;
  toolbar->setProperty(ArrangeSuspensions, count > 0 ? count : 0);
  if (count > 0 || !toolbar->layout()) return;
  toolbar->layout()->setEnabled(true);
  toolbar->layout()->invalidate();
  toolbar->layout()->activate();
}

void LayoutToolbar(TAfxToolbar& toolbar)
{
  QToolBar* bar = toolbar.Control;
  if (!bar) return;
  const Qt::ToolBarArea area = ToolbarDockArea(bar);
  const bool vertical = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
  // Docked toolbars follow their dock; a loose one lies flat.
  if (!vertical && area == Qt::NoToolBarArea) bar->setOrientation(Qt::Horizontal);

  // Taken once and kept, because the guard below must turn redrawing back on exactly when it was
  // turned off here.
  const bool redrawOff = bar->isVisible() && !bar->isFloating();
  if (redrawOff) DisableRedraw(bar);
  SuspendToolbarArrange(bar);
  // Undoes both steps on every way out. Arranging resumes while redrawing is still off, so the
  // intermediate states are not drawn.
  struct TRestore
  {
    QToolBar* bar;
    bool redrawOff;
    ~TRestore()
    {
      ResumeToolbarArrange(bar);
      if (redrawOff) EnableRedraw(bar, false);
    }
  } restore{bar, redrawOff};

  // The toolbar arranges its actions in list order, so each item first takes its place in the
  // list; the orientation then decides whether that advances across or down.
  std::vector<std::pair<TAfxToolbarResource*, QAction*>> placed;
  for (TAfxToolbarResource* item : toolbar.Items) {
    QAction* action = item ? item->Control.data() : nullptr;
    if (!action) continue;
    bool again = false;
    // An action listed twice keeps its first place; inserting it again would move it.
    for (const auto& p : placed)
      again = again || p.second == action;
    if (again) continue;
    const QList<QAction*> now = bar->actions();
    // The next free place. With actions A, B, C and items B, A, the first pass finds A at 0 and
    // moves B before it, giving B, A, C; the second finds A already at 1 and leaves it.
    const qsizetype position = qsizetype(placed.size());
    if (position >= now.size() || now[position] != action)
      bar->insertAction(position < now.size() ? now[position] : nullptr, action);
    placed.emplace_back(item, action);
  }

  // Hiding all first also covers actions on the toolbar that are not among its items; those stay
  // hidden.
  const QList<QAction*> present = bar->actions();
  for (auto it = present.rbegin(); it != present.rend(); ++it)
    (*it)->setVisible(false);

  // Starting as if after a separator drops a leading one. For separator, A, separator, hidden B,
  // separator, the first is skipped, A shows, the second shows and becomes pending, the third is
  // skipped as a repeat, and the pending one is hidden at the end because no visible item followed
  // it.
  bool afterSeparator = true;
  QAction* pendingSeparator = nullptr;
  for (const auto& [item, action] : placed) {
    if (action->isSeparator()) {
      if (!afterSeparator) {
        action->setVisible(true);
        afterSeparator = true;
        pendingSeparator = action;
      }
    } else if (item->Visible) {
      afterSeparator = false;
      action->setVisible(true);
      pendingSeparator = nullptr;
    }
  }
  if (pendingSeparator) pendingSeparator->setVisible(false);
}

} // namespace tsx
