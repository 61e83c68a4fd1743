// The main window under a seeded stream of what a careless user does: clicks, drags and double
// clicks anywhere in the document window, keys, menu commands and Undo, in any order. Each seed
// gives the same stream every run, so a fault it finds is found again. Under the sanitizers a
// freed object reached or a leak ends the run; after it every document must still be sound.
// Set TSX_RANDOM_INPUT_LOG=1 to see each step on stderr, TSX_RANDOM_INPUT_SEEDS=first-last to run
// other seeds than the four that CI runs.
#include "document_window_fixture.h"
#include "modal_closer.h"

#include "framework/app/afx_hook.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Steps per seed: enough for tools to meet undo, deletes and window changes mid-gesture, few
// enough to stay a few seconds under the sanitizers.
constexpr int StepsPerSeed = 600;

// Menu commands a random user must not pick: they end the program or its document windows for
// good, or wait on something outside the program.
const char* const ExcludedCommands[] = {
    "FileExit", // ends the program
};
// The tools, picked more often than other commands so that there is something on the page.
const char* const ToolCommands[] = {
    "ToolLine",          "ToolRectangle", "ToolEllipse",
    "ToolArc",           "ToolChord",     "ToolPolygon",
    "ToolFreehand",      "ToolText",      "ToolCopperTrack",
    "ToolPad",           "ToolVia",       "ToolBoard",
    "DesignCircuitWire", "ToolPin",       "DesignToolsAutoTrack",
    "ToolsNetsInsert",
};

class RandomInputTest : public DocumentWindowFixture, public testing::WithParamInterface<unsigned>
{
protected:
  void SetUp() override
  {
    DocumentWindowFixture::SetUp();
    ASSERT_TRUE(OpenDocumentView("random.zqz"));
    // Odd seeds also open the shipped sample board, with its pads, tracks and nets, and start
    // in its window; a copy, so that a save reaches only the test's folder.
    const QString sample = QCoreApplication::applicationDirPath() + "/Samples/board.zqz";
    if (GetParam() % 2 == 1 && QFile::exists(sample)) {
      const QString copy = dir.filePath("board.zqz");
      ASSERT_TRUE(QFile::copy(sample, copy));
      form->OpenDocumentFile(copy.toStdString());
    }
    Activate();
    log = qEnvironmentVariableIsSet("TSX_RANDOM_INPUT_LOG");
  }

  void Activate()
  {
    if (!form->isActiveWindow()) {
      form->activateWindow();
      QTest::qWaitForWindowActive(form.get(), 200);
    }
  }

  // Every command of the menu bar that a user can pick, found again each step: the menus change
  // as windows open and close.
  std::vector<QAction*> Commands() const
  {
    std::vector<QAction*> out;
    std::vector<QMenu*> open;
    for (QAction* a : form->menuBar()->actions())
      if (a->menu()) open.push_back(a->menu());
    while (!open.empty()) {
      QMenu* m = open.back();
      open.pop_back();
      for (QAction* a : m->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu()) {
          open.push_back(a->menu());
          continue;
        }
        if (a->objectName().isEmpty() || !a->isEnabled()) continue;
        bool excluded = false;
        for (const char* name : ExcludedCommands)
          excluded = excluded || a->objectName() == QLatin1String(name);
        if (!excluded) out.push_back(a);
      }
    }
    return out;
  }

  void Note(const std::string& step)
  {
    if (log) std::fprintf(stderr, "step %d: %s\n", stepNumber, step.c_str());
  }

  // One random step in the active document window, or on the main window when none is open.
  void Step(std::mt19937& random)
  {
    Activate();
    TAfxDocumentView* view = ActiveDocumentView();
    QWidget* client = view ? Client(view) : nullptr;
    const auto pick = [&random](int n) {
      return int(std::uniform_int_distribution<>(0, n - 1)(random));
    };
    const auto point = [&] {
      const QSize size = client->size();
      return QPoint(pick(std::max(1, size.width())), pick(std::max(1, size.height())));
    };
    const auto modifiers = [&] {
      const Qt::KeyboardModifiers all[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                           Qt::ShiftModifier, Qt::ControlModifier};
      return all[pick(5)];
    };
    int kind = pick(100);
    if (!client && kind < 60) kind = 95; // without a window only menus and keys
    if (kind < 30) {
      const QPoint p = point();
      const Qt::MouseButton button = pick(5) == 0 ? Qt::RightButton : Qt::LeftButton;
      Note("click " + std::to_string(p.x()) + "," + std::to_string(p.y()) +
           (button == Qt::RightButton ? " right" : ""));
      QTest::mouseMove(client, p);
      QTest::mouseClick(client, button, modifiers(), p);
    } else if (kind < 50) {
      QPoint p = point();
      const Qt::KeyboardModifiers m = modifiers();
      Note("drag from " + std::to_string(p.x()) + "," + std::to_string(p.y()));
      QTest::mouseMove(client, p);
      QTest::mousePress(client, Qt::LeftButton, m, p);
      for (int i = 0, n = 1 + pick(4); i < n; ++i) {
        p = point();
        QTest::mouseMove(client, p);
      }
      // Now and then the page changes under the drag.
      if (pick(4) == 0) {
        Note("undo mid-drag");
        QTest::keyClick(form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
      }
      if (ActiveDocumentView() == view) QTest::mouseRelease(client, Qt::LeftButton, m, p);
    } else if (kind < 60) {
      const QPoint p = point();
      Note("double click " + std::to_string(p.x()) + "," + std::to_string(p.y()));
      QTest::mouseMove(client, p);
      QTest::mouseDClick(client, Qt::LeftButton, {}, p);
      QTest::mouseRelease(client, Qt::LeftButton, {}, p);
    } else if (kind < 75) {
      const struct
      {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
      } keys[] = {
          {Qt::Key_Escape, {}},
          {Qt::Key_Delete, {}},
          {Qt::Key_Left, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Up, {}},
          {Qt::Key_Down, {}},
          {Qt::Key_Return, {}},
          {Qt::Key_Space, {}},
          {Qt::Key_A, {}},
          {Qt::Key_R, {}},
          {Qt::Key_Z, Qt::ControlModifier},
          {Qt::Key_C, Qt::ControlModifier},
          {Qt::Key_V, Qt::ControlModifier},
          {Qt::Key_X, Qt::ControlModifier},
          {Qt::Key_A, Qt::ControlModifier},
          {Qt::Key_F2, {}},
          {Qt::Key_F5, {}},
          {Qt::Key_F6, {}},
          {Qt::Key_F7, {}},
          {Qt::Key_F8, {}},
      };
      const auto& k = keys[pick(int(std::size(keys)))];
      Note("key " + QKeySequence(int(k.key) | int(k.modifiers)).toString().toStdString());
      QWidget* target = client ? client : static_cast<QWidget*>(form.get());
      QTest::keyClick(target, k.key, k.modifiers);
    } else if (kind < 82) {
      Note("undo");
      QTest::keyClick(form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    } else if (kind < 90) {
      const char* name = ToolCommands[pick(int(std::size(ToolCommands)))];
      QAction* tool = FindMenuItem(name);
      if (!tool || !tool->isEnabled()) return;
      Note(std::string("tool ") + name);
      tool->trigger();
    } else {
      const std::vector<QAction*> commands = Commands();
      if (commands.empty()) return;
      QAction* command = commands[size_t(pick(int(commands.size())))];
      Note("menu " + command->objectName().toStdString());
      command->trigger();
    }
    // What the program does whenever its event queue empties.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bool done = false;
    ApplicationHook().Idle(done);
  }

  // Every object is on the page it says, every selection names objects of its page, and every
  // document saves and reads back.
  void ExpectSoundDocuments()
  {
    int n = 0;
    // A copy: reading a document back adds it to the program's list.
    const std::vector<TAfxDocument*> documents = DocState().DocumentList;
    for (TAfxDocument* doc : documents) {
      TAfxDocumentPage* page = doc->FirstPage();
      ASSERT_TRUE(page);
      for (const auto& o : page->Objects) {
        EXPECT_EQ(o->Page, page);
        EXPECT_EQ(o->Document, doc);
      }
      for (TAfxDocumentView* v : doc->Views)
        for (TAfxDocumentObj* o : v->Selection)
          EXPECT_GE(page->IndexOf(o), 0) << "a selection names an object of the page";
      const std::string path = dir.filePath(QString("sound%1.zqz").arg(n++)).toStdString();
      doc->SaveToFile(path, "", false, 0, false);
      TAfxDocument::TLoadOptions options;
      options.setFileName = false;
      std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, options));
      ASSERT_TRUE(back) << "what the program made reopens";
      EXPECT_EQ(back->FirstPage()->Objects.size(), page->Objects.size());
    }
  }

  bool log = false;
  int stepNumber = 0;
};

} // namespace

TEST_P(RandomInputTest, ASeededStreamOfClicksDragsKeysMenuCommandsAndUndoLeavesSoundDocuments)
{
  SCOPED_TRACE("seed " + std::to_string(GetParam()));
  std::mt19937 random(GetParam());
  TModalCloser closer;
  for (stepNumber = 0; stepNumber < StepsPerSeed && !HasFatalFailure(); ++stepNumber)
    Step(random);
  ApplicationHook().RestoreDefaultTool();
  if (log)
    for (TAfxDocument* doc : DocState().DocumentList)
      std::fprintf(stderr, "document with %zu objects, %zu views\n",
                   doc->FirstPage()->Objects.size(), doc->Views.size());
  ExpectSoundDocuments();
}

namespace {
std::vector<unsigned> Seeds()
{
  const QByteArray range = qgetenv("TSX_RANDOM_INPUT_SEEDS");
  const QList<QByteArray> ends = range.split('-');
  bool ok = ends.size() == 2;
  const unsigned first = ok ? ends[0].toUInt(&ok) : 0;
  const unsigned last = ok ? ends[1].toUInt(&ok) : 0;
  if (!ok || last < first || last - first > 10000) return {1u, 2u, 3u, 4u};
  std::vector<unsigned> seeds;
  for (unsigned seed = first; seed <= last; ++seed)
    seeds.push_back(seed);
  return seeds;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::ValuesIn(Seeds()));

} // namespace tsx
