// The main window's command table as the running window has it: every command on a menu or a
// toolbar reaches its handler or says why it is disabled, shortcuts never collide, and the
// toolbars show, hide and keep their places through CONFIG.INI.
#include "document_window_fixture.h"
#include "modal_closer.h"

#include "framework/app/afx_hook.h"
#include "framework/controls/toolbar_items.h"
#include "framework/view/afx_tool.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/wire_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/track_tool.h"
#include "router/document/route_session.h"
#include "platform/ini_file.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/layer_controls.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/main_toolbars.h"
#include "shell/main_window/toolbar_positions.h"
#include "shell/main_window/tooltip_switch.h"

#include <QAction>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWidgetAction>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tsx {
namespace {

using CommandTableTest = DocumentWindowFixture;

// Every action of the window that runs the command: its menu items and its toolbar buttons.
std::vector<QAction*> ActionsOf(const TMainForm& form, const std::string& command)
{
  std::vector<QAction*> actions;
  if (QAction* item = FindMenuItem(command); item && !item->menu()) actions.push_back(item);
  for (const TToolbarLine& bar : ToolbarLines())
    for (const TToolbarButtonLine& b : bar.Buttons)
      if (*b.Name && command == b.Command)
        if (QToolBar* toolbar = MainToolbar(form, bar))
          if (auto* a = toolbar->findChild<QAction*>(b.Name)) actions.push_back(a);
  return actions;
}

std::vector<std::string> AllCommands()
{
  std::vector<std::string> names;
  for (const TCommandLine& line : MenuCommandLines())
    if (line.Kind == TCommandKind::Item) names.push_back(line.Name);
  for (const TCommandLine& line : ButtonCommandLines())
    names.push_back(line.Name);
  return names;
}

// The program-wide switches that commands turn over, put back as they were when the walk ends so
// that the tests after it start as the program does.
class TProgramSwitches
{
public:
  TProgramSwitches()
      : snap_(GetSnapToGrid()), netsLocked_(PcbDefaults().NetsLocked),
        autoOptimize_(AutoOptimizeNets), autoNumber_(NumberingSwitches().AutoNumberComponents),
        trackMode_(TrackTool().AngleMode), wireMode_(WireTool().AngleMode)
  {
  }
  ~TProgramSwitches()
  {
    ApplicationHook().SetSnapToGrid(snap_);
    PcbDefaults().NetsLocked = netsLocked_;
    AutoOptimizeNets = autoOptimize_;
    NumberingSwitches().AutoNumberComponents = autoNumber_;
    TrackTool().AngleMode = trackMode_;
    WireTool().AngleMode = wireMode_;
    TAfxTool::MakeCurrent(&DefaultTool());
  }

private:
  bool snap_, netsLocked_, autoOptimize_, autoNumber_;
  uint8_t trackMode_, wireMode_;
};

// The commands that end the window or its document, which the walk below needs: tried last.
bool EndsTheWalk(const std::string& name)
{
  return name == "FileExit" || name == "FileClose";
}

TEST_F(CommandTableTest, EveryCommandReachesItsHandlerOrIsDisabledWithItsReason)
{
  ASSERT_TRUE(OpenDocumentView("walk.zqz"));
  int handled = 0, unavailable = 0, disabledForGood = 0;
  for (const std::string& name : AllCommands()) {
    SCOPED_TRACE(name);
    const std::vector<QAction*> actions = ActionsOf(*form, name);
    ASSERT_FALSE(actions.empty()) << "every command is on a menu or a toolbar";
    const TCommandLine* line = FindCommandLine(name.c_str());
    if (line->Flags & cfDisabled) {
      // Kept in its place, never a command: hidden, disabled whoever enables items, and not
      // waiting for a handler.
      ++disabledForGood;
      EXPECT_FALSE(HasCommandHandler(name));
      for (QAction* a : actions) {
        EXPECT_FALSE(a->isVisible());
        a->setEnabled(true);
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(a->statusTip().endsWith(" is not available yet"));
        int before = 0;
        SetCommandHandler(name, [&before] { ++before; });
        a->trigger();
        EXPECT_EQ(before, 0) << "a handler given by mistake never runs";
        SetCommandHandler(name, {});
      }
      continue;
    }
    if (!HasCommandHandler(name)) {
      ++unavailable;
      for (QAction* a : actions) {
        a->setEnabled(true); // as the hook enables the document's commands
        EXPECT_FALSE(a->isEnabled()) << "a command without a handler stays disabled";
        EXPECT_TRUE(a->statusTip().endsWith(" is not available yet")) << a->statusTip().toStdString();
      }
      continue;
    }
    ++handled;
    // Each action runs the handler of its command.
    const TCommandHandler real = CommandHandler(name);
    int runs = 0;
    SetCommandHandler(name, [&runs] { ++runs; });
    for (QAction* a : actions) {
      const int before = runs;
      a->trigger();
      if (a->isEnabled()) {
        EXPECT_EQ(runs, before + 1) << a->objectName().toStdString();
      }
    }
    SetCommandHandler(name, real);
  }
  EXPECT_GT(handled, 150) << "most of the table works";
  EXPECT_EQ(disabledForGood, 3) << "the two Send to Layer place-holders and the default zoom";
  // Once every command of the table has its handler, the rule is seen on a command bound as the
  // table binds its commands, under a name nothing handles.
  if (unavailable == 0) {
    QAction later(QStringLiteral("&Later..."), form.get());
    later.setStatusTip(QStringLiteral("Comes in a later step"));
    BindCommandAction(later, "CommandNotBuiltYet", *form);
    later.setEnabled(true);
    EXPECT_FALSE(later.isEnabled()) << "a command without a handler stays disabled";
    EXPECT_EQ(later.statusTip().toStdString(), "Later is not available yet");
  }

  // Then each enabled command for real, a document open and every dialog closed as it opens.
  const TProgramSwitches switches;
  TModalCloser closer;
  for (const std::string& name : AllCommands()) {
    if (EndsTheWalk(name) || !HasCommandHandler(name)) continue;
    SCOPED_TRACE(name);
    if (DocumentWindows() == 0) form->OpenDocumentFile(MakeDocument("again.zqz"));
    for (QAction* a : ActionsOf(*form, name))
      if (a->isEnabled()) {
        a->trigger();
        QCoreApplication::processEvents();
        break;
      }
    // Windows of their own (the help, a library's window) go as a user would close them.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != form.get() && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
  }
  ASSERT_TRUE(FindMenuItem("FileClose"));
  const int windows = DocumentWindows();
  ASSERT_GT(windows, 0);
  form->MdiClient->setActiveSubWindow(form->MdiClient->subWindowList().front());
  QCoreApplication::processEvents();
  EXPECT_TRUE(FindMenuItem("FileClose")->isEnabled());
  for (TAfxDocument* d : DocState().DocumentList)
    d->Modified = false;
  FindMenuItem("FileClose")->trigger();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_LT(DocumentWindows(), windows) << "the active document's windows went with it";
}

TEST_F(CommandTableTest, PointingAtACommandNotBuiltYetSaysSoOnTheStatusBar)
{
  TMainForm& f = Start({"-e"});
  // The menus from the bar down to the item, when the item's menu is reached from the bar.
  const auto menusTo = [&f](QAction* a) {
    std::vector<QMenu*> chain;
    for (auto* m = qobject_cast<QMenu*>(a->parent()); m; m = qobject_cast<QMenu*>(m->parent())) {
      chain.insert(chain.begin(), m);
      if (f.menuBar()->actions().contains(m->menuAction())) return chain;
    }
    return std::vector<QMenu*>{};
  };
  QAction* item = nullptr;
  std::vector<QMenu*> chain;
  // One of a menu of the bar, opened from the bar as the user opens it.
  for (const TCommandLine& line : MenuCommandLines())
    if (line.Kind == TCommandKind::Item && !(line.Flags & cfHidden) && !HasCommandHandler(line.Name))
      if (QAction* a = FindMenuItem(line.Name); a && !(chain = menusTo(a)).empty()) {
        item = a;
        break;
      }
  // Once every command of the table has its handler, the File menu holds one that none handles
  // for the time of the test, bound as the table binds its commands.
  std::unique_ptr<QAction> later;
  if (!item) {
    auto* file = qobject_cast<QMenu*>(FindMenuItem("FileMenu")->menu());
    ASSERT_TRUE(file);
    later = std::make_unique<QAction>(QStringLiteral("&Later..."), file);
    later->setObjectName("CommandNotBuiltYet");
    file->addAction(later.get());
    BindCommandAction(*later, "CommandNotBuiltYet", f);
    item = later.get();
    chain = {file};
  }
  f.menuBar()->setActiveAction(chain.front()->menuAction());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chain.front()));
  for (size_t i = 1; i < chain.size(); ++i) {
    chain[i - 1]->setActiveAction(chain[i]->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chain[i]));
  }
  QMenu* menu = chain.back();
  QTest::mouseMove(menu, menu->actionGeometry(item).center());
  QTest::qWait(50);
  EXPECT_TRUE(f.statusBar()->currentMessage().endsWith(" is not available yet"))
      << item->objectName().toStdString() << ": "
      << f.statusBar()->currentMessage().toStdString();
  for (auto m = chain.rbegin(); m != chain.rend(); ++m)
    (*m)->close();
}

TEST_F(CommandTableTest, EveryShortcutKeyIsUnique)
{
  Start({"-e"});
  std::map<QString, std::string> keys;
  for (const TCommandLine& line : MenuCommandLines()) {
    if (line.Kind != TCommandKind::Item || !*line.Shortcut) continue;
    SCOPED_TRACE(line.Name);
    const QString key = QKeySequence(QString::fromLatin1(line.Shortcut)).toString();
    ASSERT_FALSE(key.isEmpty()) << "the shortcut " << line.Shortcut << " is a key";
    EXPECT_TRUE(keys.emplace(key, line.Name).second)
        << line.Shortcut << " is also " << keys[key];
  }
  // Nor does anything else of the window take one of them.
  std::map<QString, int> live;
  for (QAction* a : form->findChildren<QAction*>())
    if (!a->shortcut().isEmpty()) ++live[a->shortcut().toString()];
  for (const auto& [key, count] : live)
    EXPECT_EQ(count, 1) << key.toStdString();
  EXPECT_GT(keys.size(), 30u);
}

TEST_F(CommandTableTest, EveryToolbarButtonRunsATableCommandUnderItsOwnNumber)
{
  TMainForm& f = Start({"-e"});
  std::set<uint16_t> numbers;
  ASSERT_EQ(ToolbarLines().size(), 5u);
  for (const TToolbarLine& bar : ToolbarLines()) {
    SCOPED_TRACE(bar.Name);
    QToolBar* toolbar = MainToolbar(f, bar);
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->windowTitle().toStdString(), bar.Caption);
    EXPECT_EQ(f.toolBarArea(toolbar), bar.DefaultDock);
    for (const TToolbarButtonLine& b : bar.Buttons) {
      if (!*b.Name) continue;
      SCOPED_TRACE(b.Name);
      EXPECT_TRUE(FindCommandLine(b.Command)) << b.Command << " is a table command";
      EXPECT_TRUE(numbers.insert(b.Number).second) << "one number per button";
      QAction* registered = FindToolbarItem(int16_t(b.Number));
      ASSERT_TRUE(registered);
      EXPECT_EQ(registered->objectName().toStdString(), b.Name);
      EXPECT_TRUE(toolbar->actions().contains(registered)) << "on its own toolbar";
    }
    // Walked from the toolbar: its table's buttons and nothing besides, so that no part of the
    // program puts a second button for a command beside them.
    std::vector<std::string> shown, table;
    for (QAction* a : toolbar->actions())
      if (!a->isSeparator()) shown.push_back(a->objectName().toStdString());
    for (const TToolbarButtonLine& b : bar.Buttons)
      if (*b.Name) table.push_back(b.Name);
    EXPECT_EQ(shown, table);
  }
  auto* box = qobject_cast<QWidgetAction*>(FindToolbarItem(int16_t(ActiveLayerBox)));
  ASSERT_TRUE(box);
  EXPECT_TRUE(dynamic_cast<TActiveLayerBox*>(box->defaultWidget())) << "the layers' own box";
  EXPECT_EQ(ActiveLayerBoxControl(), box->defaultWidget());
}

TEST_F(CommandTableTest, ViewToolbarsShowsAndHidesEachToolbarAndTicksItsItem)
{
  TMainForm& f = Start({"-e"});
  QMenu* menu = FindMenuItem("ViewToolbars")->menu();
  ASSERT_TRUE(menu);
  for (const TToolbarLine& bar : ToolbarLines()) {
    SCOPED_TRACE(bar.Name);
    QToolBar* toolbar = MainToolbar(f, bar);
    QAction* item = FindMenuItem(bar.ViewItem);
    ASSERT_TRUE(toolbar && item);
    ASSERT_TRUE(toolbar->isVisible());
    emit menu->aboutToShow();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(item->isEnabled()) << "it has buttons to show";
    item->trigger();
    EXPECT_FALSE(toolbar->isVisible());
    emit menu->aboutToShow();
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(toolbar->isVisible());
  }
}

TEST_F(CommandTableTest, ToolbarPlacesGoThroughConfigIniIntoTheNextStart)
{
  TMainForm& f = Start({"-e"});
  const auto bar = [](const TMainForm& form, const char* control) {
    return form.findChild<QToolBar*>(control);
  };
  f.addToolBar(Qt::RightToolBarArea, bar(f, "StyleBar"));
  f.addToolBar(Qt::BottomToolBarArea, bar(f, "ItemBar"));
  bar(f, "LayersBar")->hide();
  FloatToolbar(*bar(f, "ToolsBar"), 40, 50);
  bar(f, "ToolsBar")->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(bar(f, "ToolsBar")->isFloating());
  f.close(); // the closing window writes where they sit
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  form.reset();

  const TIniFile ini(ProgramDir() + "/CONFIG.INI");
  EXPECT_EQ(ini.ReadString(ToolbarPositionSection("StyleBar"), "Dock", ""), "Right");
  EXPECT_EQ(ini.ReadString(ToolbarPositionSection("ToolsBar"), "Dock", ""), "Floating");
  EXPECT_FALSE(ini.ReadBool(ToolbarPositionSection("LayersBar"), "Visible", true));

  InitProgramModules(); // as the next start of the program does
  TMainForm& again = Start({"-e"});
  QCoreApplication::processEvents();
  EXPECT_EQ(again.toolBarArea(bar(again, "StyleBar")), Qt::RightToolBarArea);
  EXPECT_EQ(again.toolBarArea(bar(again, "ItemBar")), Qt::BottomToolBarArea);
  EXPECT_EQ(again.toolBarArea(bar(again, "StandardBar")), Qt::TopToolBarArea);
  EXPECT_FALSE(bar(again, "LayersBar")->isVisible());
  EXPECT_TRUE(bar(again, "ToolsBar")->isFloating());
  EXPECT_EQ(bar(again, "ToolsBar")->pos(), QPoint(40, 50));
}

TEST_F(CommandTableTest, APositionSectionThatCannotBeReadLeavesTheToolbarWhereItIs)
{
  TMainForm& f = Start({"-e"});
  TIniFile ini(ProgramDir() + "/positions.ini");
  ini.WriteString(ToolbarPositionSection("StyleBar"), "Dock", "Sideways");
  ini.WriteString(ToolbarPositionSection("ItemBar"), "Dock", "Left");
  ini.WriteString(ToolbarPositionSection("ItemBar"), "Row", "-7");
  ini.WriteString(ToolbarPositionSection("ItemBar"), "Pos", "x");
  LoadToolbarPositions(f, ini);
  EXPECT_EQ(f.toolBarArea(f.findChild<QToolBar*>("StyleBar")), Qt::TopToolBarArea);
  EXPECT_EQ(f.toolBarArea(f.findChild<QToolBar*>("ItemBar")), Qt::LeftToolBarArea);
  EXPECT_TRUE(f.findChild<QToolBar*>("StyleBar")->isVisible());
}

TEST_F(CommandTableTest, TheZoomMenuTicksTheZoomInForceAndStopsAtTheLimits)
{
  TAfxDocumentView* v = OpenDocumentView("zoom.zqz");
  ASSERT_TRUE(v);
  QMenu* zoom = FindMenuItem("Zoom")->menu();
  const struct
  {
    int16_t zoom;
    bool tick100, in, out;
  } cases[] = {{100, true, true, true}, {400, false, false, true}, {25, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    v->Zoom = c.zoom;
    emit zoom->aboutToShow();
    EXPECT_EQ(FindMenuItem("Zoom100")->isChecked(), c.tick100);
    EXPECT_EQ(FindMenuItem("ZoomIn")->isEnabled(), c.in);
    EXPECT_EQ(FindMenuItem("ZoomOut")->isEnabled(), c.out);
    EXPECT_FALSE(FindMenuItem("ZoomToSelection")->isEnabled()) << "nothing selected";
  }
}

// A widget that counts the tooltip requests that reach it.
class TToolTipCounter : public QWidget
{
public:
  int requests = 0;

protected:
  bool event(QEvent* e) override
  {
    if (e->type() == QEvent::ToolTip) ++requests;
    return QWidget::event(e);
  }
};

TEST_F(CommandTableTest, TheToolTipsOptionSwitchesTheTooltipsAtStartUp)
{
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "on" : "off");
    WriteConfig(std::string("[General]\nCreateNew=0\nStartupVorbel=0\n[Toolbars]\nToolTips=") +
                (shown ? "1" : "0") + "\n");
    LoadConfigOptions();
    EXPECT_EQ(ToolTipsShown(), shown);
    TToolTipCounter widget;
    widget.setToolTip("Hint");
    QHelpEvent request(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(&widget, &request);
    EXPECT_EQ(widget.requests, shown ? 1 : 0);
  }
}

} // namespace
} // namespace tsx
