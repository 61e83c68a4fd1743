/*
 * Turns each toolbar line of the command table into a docked QToolBar, and each of its button
 * lines into a separator, a pop-up button, the active-layer box or a plain action. The plain
 * actions and the box are bound to a command by name, as the menu items are; the pop-up buttons
 * borrow a menu made earlier, so the menus must be built first. Toolbars are found again by object
 * name, which the handlers for showing and hiding rely on.
 */
#include "shell/main_window/main_toolbars.h"

#include "framework/controls/toolbar_items.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/layer_controls.h"
#include "shell/main_window/main_menu.h"
#include "shell/resources/toolbar_glyphs.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace tsx {

namespace {

// The buttons of a toolbar sit side by side inside a thin frame, as on the classic toolbars, so
// that a 1024-pixel window holds every toolbar of a line with large buttons too.
class TToolbarStyle : public QProxyStyle
{
public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override
  {
    if (metric == PM_ToolBarItemSpacing) return 0;
    if (metric == PM_ToolBarItemMargin || metric == PM_ToolBarFrameWidth) return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

void UseToolbarStyle(QToolBar& bar)
{
  // One for the program's life: every main window's toolbars share it.
  static auto* style = new TToolbarStyle;
  // setStyle leaves ownership with the caller, so a style shared by several bars must outlive them
  // all.
  bar.setStyle(style);
}

// The pop-up flag is tested first and a negative glyph second; what remains is a plain button.
// Each branch returns the action that stands for the button on the bar, for registration under its
// number.
QAction* AddButton(QToolBar& bar, const TToolbarButtonLine& b, QMainWindow& window,
                   QActionGroup& modes)
{
  const QString caption = QString::fromLatin1(b.Caption);
  if (b.Flags & bfPopupMenu) {
    auto* button = new QToolButton(&bar);
    button->setObjectName(b.Name);
    button->setText(caption);
    button->setToolTip(caption);
    if (QAction* popup = FindMenuItem(b.Command)) button->setMenu(popup->menu());
    button->setPopupMode(QToolButton::InstantPopup);
    QAction* action = bar.addWidget(button);
    action->setObjectName(b.Name);
    SetButtonGlyph(*button, b.Glyph, b.TextWidth);
    return action;
  }
  if (b.Glyph < 0) {
    // The active-layer box: a list, not a button.
    auto* box = new TActiveLayerBox(&bar);
    box->setObjectName(b.Name);
    box->setToolTip(caption);
    auto* action = new QWidgetAction(&bar);
    // The widget action takes ownership of the box.
    action->setDefaultWidget(box);
    action->setObjectName(b.Name);
    action->setToolTip(caption);
    if (const TCommandLine* line = FindCommandLine(b.Command))
      action->setStatusTip(QString::fromLatin1(line->Hint));
    bar.addAction(action);
    BindCommandAction(*action, b.Command, window);
    return action;
  }
  QAction* action = bar.addAction(caption);
  action->setObjectName(b.Name);
  action->setToolTip(caption);
  if (const TCommandLine* line = FindCommandLine(b.Command))
    action->setStatusTip(QString::fromLatin1(line->Hint));
  action->setCheckable(b.Flags & (bfSticky | bfToolGroup | bfModeGroup));
  // In the exclusive group, checking one mode action unchecks the other; the sticky and tool flags
  // only make an action checkable here.
  if (b.Flags & bfModeGroup) modes.addAction(action);
  SetButtonGlyph(*action, b.Glyph, b.TextWidth);
  BindCommandAction(*action, b.Command, window);
  return action;
}

// View > Toolbars: each item shows or hides its toolbar.
void AddViewToolbarsItems(QMainWindow& window)
{
  QPointer<QMainWindow> owner(&window);
  for (const TToolbarLine& line : ToolbarLines()) {
    const TToolbarLine* l = &line;
    // The handler keeps the address of the table line, so the table must outlive it. The bar is
    // looked up at each click, and a window or bar that is gone makes the command do nothing.
    SetCommandHandler(line.ViewItem, [owner, l] {
      if (QToolBar* bar = owner ? MainToolbar(*owner, *l) : nullptr)
        bar->setVisible(!bar->isVisible());
    });
  }
}

} // namespace

QToolBar* MainToolbar(const QMainWindow& window, const TToolbarLine& line)
{
  return window.findChild<QToolBar*>(QString::fromLatin1(line.Control),
                                     Qt::FindDirectChildrenOnly);
}

void BuildMainToolbars(QMainWindow& window)
{
  // Design Mode and Bill of Materials: one of them is always down.
  auto* modes = new QActionGroup(&window);
  modes->setObjectName("ModeButtons");
  modes->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (const TToolbarLine& line : ToolbarLines()) {
    auto* bar = new QToolBar(QString::fromLatin1(line.Caption), &window);
    bar->setObjectName(line.Control);
    UseToolbarStyle(*bar);
    bar->setMovable(true);
    bar->setFloatable(true);
    // The break must come before the bar is added, so that the bar starts a new line in its dock
    // area.
    if (line.NewLine) window.addToolBarBreak(line.DefaultDock);
    window.addToolBar(line.DefaultDock, bar);
    for (const TToolbarButtonLine& b : line.Buttons) {
      // An empty name marks a separator, which is not registered under a number.
      if (!*b.Name) {
        bar->addSeparator();
        continue;
      }
      RegisterToolbarButton(int16_t(b.Number), AddButton(*bar, b, window, *modes), b.Name);
    }
  }
  AddViewToolbarsItems(window);
}

} // namespace tsx
