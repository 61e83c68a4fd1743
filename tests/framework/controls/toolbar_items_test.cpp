/*
 * Checks a registry that maps ids to toolbar actions, and the layout that arranges those actions
 * on a QToolBar. A test registers actions under ids, adds the ids to a TAfxToolbar, lays it out
 * and reads the result back from the Qt toolbar itself. The registry is shared by the whole
 * process, so it is initialised again before each test and before each row that builds a new
 * toolbar. Visibility is set in the registry first and reaches the action at the next layout.
 * Button states in action groups and nested layout suspensions are checked apart from that path.
 */
#include "framework/controls/toolbar_items.h"

#include "framework/app/main_window_redraw.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QWidget>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace tsx {
namespace {

class ToolbarItemsTest : public testing::Test
{
protected:
  // Tests with several rows also call this by hand, so it must bring the toolbar back to empty
  // from whatever the last row left. Shown stays false so that adding items does not lay them out
  // one by one.
  void SetUp() override
  {
    InitToolbarItemUnit();
    toolbar.Items.clear();
    toolbar.Shown = false;
    toolbar.Control = bar.get();
  }

  // One registered action per word: "S" a separator, an upper-case letter a shown button, a
  // lower-case letter a hidden one. Ids follow the words' positions.
  std::vector<QAction*> Build(const std::vector<std::string>& words)
  {
    std::vector<QAction*> made;
    // Numbering starts again at 100 on each call, and a lookup finds the first entry of an id. A
    // second Build therefore needs a SetUp before it.
    int16_t id = 100;
    for (const std::string& w : words) {
      auto* a = new QAction(QString::fromStdString(w), toolbar.Control.data());
      a->setSeparator(w == "S");
      RegisterToolbarItem(id, a, w == "S" ? "" : w);
      // This changes the registry entry only; the action stays visible until LayoutToolbar runs.
      if (w != "S" && std::islower(w[0])) SetToolbarItemVisible(id, false);
      toolbar.AddItem(id);
      made.push_back(a);
      ++id;
    }
    return made;
  }

  // The shown actions as words, in the toolbar's order.
  std::string Shown() const
  {
    std::string out;
    // Reads the Qt toolbar and not the item list, so the text tells what layout really did,
    // separators included.
    for (QAction* a : toolbar.Control->actions())
      if (a->isVisible()) out += (out.empty() ? "" : " ") + a->text().toStdString();
    return out;
  }

  // Declared before `toolbar`, so it is destroyed after it and the control outlives the toolbar
  // that points to it.
  std::unique_ptr<QToolBar> bar = std::make_unique<QToolBar>();
  TAfxToolbar toolbar;
};

TEST_F(ToolbarItemsTest, LayoutLeavesNoGapsAndNoStraySeparators)
{
  struct TCase
  {
    std::vector<std::string> items;
    std::string shown;
  };
  // In the first row nothing shown stands before the first two separators or after the last, so
  // only B remains. In "A S b S C" the hidden b lets two separators meet, and one of them is kept.
  const TCase cases[] = {
      {{"S", "a", "S", "B", "S"}, "B"}, {{"A", "S", "S", "B"}, "A S B"},
      {{"S", "a", "S", "b", "S"}, ""},  {{"A", "S", "b", "S", "C"}, "A S C"},
      {{"A", "S", "b"}, "A"},           {{"S", "A", "S", "B"}, "A S B"},
  };
  for (const TCase& c : cases) {
    SetUp();
    Build(c.items);
    LayoutToolbar(toolbar);
    EXPECT_EQ(Shown(), c.shown) << testing::PrintToString(c.items);
    // clear() takes the actions off the bar without deleting them; they remain its children and go
    // when it does.
    bar->clear();
  }
}

TEST_F(ToolbarItemsTest, LayoutOrdersActionsAfterItemsAndHidesOthers)
{
  auto* stray = bar->addAction("stray");
  auto* b = new QAction("B", bar.get());
  auto* a = new QAction("A", bar.get());
  bar->addAction(b);
  RegisterToolbarItem(1, a, "A");
  RegisterToolbarItem(2, b, "B");
  toolbar.AddItem(1);
  toolbar.AddItem(2);
  toolbar.AddItem(1); // an action stands once
  LayoutToolbar(toolbar);
  // The bar began as stray, b, with `a` not on it at all. Layout puts `a` in front of b and leaves
  // the unregistered action on the bar, hidden, so three remain.
  ASSERT_EQ(bar->actions().size(), 3);
  EXPECT_EQ(bar->actions()[0], a);
  EXPECT_EQ(bar->actions()[1], b);
  EXPECT_FALSE(stray->isVisible());
  EXPECT_EQ(Shown(), "A B");

  // Hiding an item takes effect at the next layout only.
  SetToolbarItemVisible(1, false);
  EXPECT_TRUE(a->isVisible());
  LayoutToolbar(toolbar);
  EXPECT_EQ(Shown(), "B");
}

TEST_F(ToolbarItemsTest, RegistryFindsFirstItemAndCutsNames)
{
  auto* first = new QAction(bar.get());
  auto* second = new QAction(bar.get());
  auto* hidden = new QAction(bar.get());
  // Hidden before it is registered, because the entry's Visible flag starts from the action's own
  // state.
  hidden->setVisible(false);
  RegisterToolbarButton(7, first, std::string(40, 'n'));
  RegisterToolbarItem(7, second, "second");
  RegisterToolbarItem(8, hidden, "hidden");

  EXPECT_EQ(FindToolbarItem(7), first);
  EXPECT_EQ(FindToolbarResource(7)->Name, std::string(32, 'n'));
  EXPECT_TRUE(FindToolbarResource(7)->Visible);
  EXPECT_FALSE(FindToolbarResource(8)->Visible);
  EXPECT_EQ(FindToolbarItem(9), nullptr);
  EXPECT_EQ(FindToolbarResource(9), nullptr);
  SetToolbarItemVisible(9, true); // nothing to change
  // Two entries for id 7 and one for 8: a repeated id adds an entry and does not replace the
  // first, and setting an unknown id creates none.
  EXPECT_EQ(ToolbarItemRegistry().size(), 3u);

  // A destroyed control is not handed out.
  delete first;
  // The lookup stops at the first entry for 7 even though its action is gone; it does not go on to
  // `second`.
  EXPECT_EQ(FindToolbarItem(7), nullptr);
}

TEST_F(ToolbarItemsTest, AddItemLaysOutOnlyKnownItemsOfAShownToolbar)
{
  // Serves as a probe: layout hides actions that are not among the items, so this one vanishes
  // exactly when a layout has run.
  auto* stray = bar->addAction("stray");
  auto* a = new QAction("A", bar.get());
  RegisterToolbarItem(1, a, "A");

  toolbar.Shown = true;
  toolbar.AddItem(2);
  EXPECT_TRUE(toolbar.Items.empty());
  EXPECT_TRUE(stray->isVisible()) << "no layout for an unknown id";

  toolbar.Shown = false;
  toolbar.AddItem(1);
  EXPECT_EQ(toolbar.Items.size(), 1u);
  EXPECT_TRUE(stray->isVisible()) << "no layout while not shown";

  toolbar.Shown = true;
  toolbar.AddItem(1);
  EXPECT_FALSE(stray->isVisible());
  EXPECT_EQ(Shown(), "A");
}

TEST_F(ToolbarItemsTest, SetButtonDownFollowsItsGroup)
{
  enum TGroup { none, exclusive, optional };
  struct TCase
  {
    TGroup group;
    bool before, request, after;
  };
  // Switching off the checked button is refused in an exclusive group but allowed in an optional
  // one and without a group. Switching on works in all three.
  const TCase cases[] = {
      {none, false, true, true},      {none, true, false, false},
      {exclusive, true, false, true}, {exclusive, false, true, true},
      {optional, true, false, false}, {optional, false, true, true},
  };
  for (const TCase& c : cases) {
    QActionGroup group(nullptr);
    group.setExclusionPolicy(c.group == optional ? QActionGroup::ExclusionPolicy::ExclusiveOptional
                                                 : QActionGroup::ExclusionPolicy::Exclusive);
    QAction button, other;
    button.setCheckable(true);
    other.setCheckable(true);
    if (c.group != none) {
      group.addAction(&button);
      group.addAction(&other);
    }
    // In the exclusive row that starts with the button up, the other button holds the check first,
    // so finding it released afterwards is the work of the group.
    other.setChecked(!c.before && c.group != optional);
    button.setChecked(c.before);
    SetButtonDown(&button, c.request);
    EXPECT_EQ(button.isChecked(), c.after) << int(c.group) << c.before << c.request;
    if (c.group != none && c.after) {
      EXPECT_FALSE(other.isChecked()) << "the group releases it";
    }
  }

  // A button that cannot be checked stays as it is, and null is accepted and does nothing.
  QAction plain;
  SetButtonDown(&plain, true);
  EXPECT_FALSE(plain.isChecked());
  SetButtonDown(nullptr, true);
}

TEST_F(ToolbarItemsTest, DockedLayoutAdvancesAlongTheDockAndRestoresDrawing)
{
  std::vector<std::string> log;
  TMainWindowHandlers handlers;
  handlers.SetRedraw = [&](QWidget*, bool on, bool repaint) {
    log.push_back(std::string(on ? "on" : "off") + (repaint ? "+repaint" : ""));
  };
  // The recording handler refers to the local `log`, so the previous handlers must be back before
  // this test returns.
  const TMainWindowHandlers previous = SetMainWindowHandlers(handlers);

  for (Qt::ToolBarArea area : {Qt::LeftToolBarArea, Qt::TopToolBarArea}) {
    SetUp();
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* docked = new QToolBar(&window);
    window.addToolBar(area, docked);
    // Must come before Build, which makes the actions children of the current control and adds
    // them through it.
    toolbar.Control = docked;
    window.resize(400, 400);
    window.show();
    const std::vector<QAction*> actions = Build({"A", "S", "B"});
    // Drops anything logged while the window was shown and filled, so the single off and on pair
    // belongs to LayoutToolbar alone.
    log.clear();
    LayoutToolbar(toolbar);
    EXPECT_EQ(log, (std::vector<std::string>{"off", "on"}));
    EXPECT_EQ(ToolbarDockArea(docked), area);
    EXPECT_TRUE(docked->layout()->isEnabled());

    // Geometry of the two buttons, with the separator between them skipped. A left dock runs
    // downwards, so B lies below A at the same left edge; a top dock runs to the right.
    const QRect a = docked->widgetForAction(actions[0])->geometry();
    const QRect b = docked->widgetForAction(actions[2])->geometry();
    if (area == Qt::LeftToolBarArea) {
      EXPECT_GT(b.top(), a.bottom());
      EXPECT_EQ(b.left(), a.left());
    } else {
      EXPECT_GT(b.left(), a.right());
      EXPECT_EQ(b.top(), a.top());
    }
  }
  SetMainWindowHandlers(previous);
}

TEST_F(ToolbarItemsTest, ArrangeSuspensionsNest)
{
  SuspendToolbarArrange(bar.get());
  SuspendToolbarArrange(bar.get());
  // Two suspensions less one resume leave one open, so the layout stays disabled until the second
  // resume.
  ResumeToolbarArrange(bar.get());
  EXPECT_FALSE(bar->layout()->isEnabled());
  ResumeToolbarArrange(bar.get());
  EXPECT_TRUE(bar->layout()->isEnabled());
  EXPECT_EQ(ToolbarDockArea(bar.get()), Qt::NoToolBarArea);
}

} // namespace
} // namespace tsx
