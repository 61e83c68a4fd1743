// Design > Circuit > Make PCB... and the circuit toolbar's button in the running program: the
// active circuit becomes a new layout in a maximised window of its own, with the shipped
// libraries installed beside the program; a document without convertible symbols is refused.
#include "framework/app/afx_app.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/message_box.h"
#include "framework/document/document_page.h"
#include "framework/forms/document_form.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/options/conversion_options.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "pcb/circuit/symbol_obj.h"
#include "shell/display/display_style.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/startup_services.h"
#include "shell_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace tsx {
namespace {

// Stands in for the user: message box texts are collected in messages and answered with Cancel,
// and the Make PCB dialog counts as accepted without being shown.
class MakePcbCommandsTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    // Set after the base SetUp and put back before the base TearDown, so that the replacements
    // nest inside the fixture's own lifetime.
    previousBox_ = SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          messages.push_back(text);
          return int16_t(mrCancel);
        });
    previousDialog_ = SetMakePcbDialogRunner([] { return true; });
  }
  void TearDown() override
  {
    // A modified document asks whether to save it when the program closes, and the handler's
    // Cancel would keep it open, so the flags are cleared first.
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    SetMakePcbDialogRunner(previousDialog_);
    SetMessageBoxHandler(previousBox_);
    // The options are shared by the whole program; without the reset the style and routing choices
    // of one test would reach the next.
    CircuitDiagramOptions() = {};
    ShellFixture::TearDown();
  }
  // A circuit file holding the circuit part with that title, saved beside the test.
  std::string CircuitWith(const std::string& title)
  {
    // Neither loop stops at a match, so of several items with the same title the last one is
    // taken.
    TAfxLibraryItem* part = nullptr;
    for (TAfxLibrary* lib : LibrariesOfCategory(2))
      for (auto& item : lib->Items)
        if (item->Name == title) part = item.get();
    // An ASSERT cannot be used in a function that returns a value, so a missing part is recorded
    // as a failure and an empty path goes back to the caller.
    EXPECT_TRUE(part);
    if (!part) return {};
    std::unique_ptr<TAfxDocument> item = ReadLibraryItemDocument(*part, "symbol", true);
    std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    // Plain pointers only: the objects still belong to the item's document, which therefore has to
    // outlive the copying below.
    std::vector<TAfxDocumentObj*> objects;
    for (auto& o : item->FirstPage()->Objects)
      objects.push_back(o.get());
    TAfxClipboard store;
    CopyObjectsToClipboard(store, objects);
    for (TAfxDocumentObj* o : store.PasteFromClipboard(*doc, nullptr))
      if (auto* s = dynamic_cast<TAfxSymbolObj*>(o)) {
        // The number comes first, so that the identifier is updated with it already in place.
        s->Number = 1;
        UpdateSymbolIdentifier(*s);
      }
    const std::string path = dir.filePath("circuit.zqz").toStdString();
    doc->SaveToFile(path, "", false, 0, false);
    // Both documents are destroyed before the deferred releases are freed; the other way round,
    // anything their destruction puts off would be left waiting.
    doc.reset();
    item.reset();
    FreeDeferredReleases();
    return path;
  }

  std::vector<std::string> messages;

private:
  TMessageBoxHandler previousBox_;
  TMakePcbDialogRunner previousDialog_;
};

TEST_F(MakePcbCommandsTest, MakePcbIsOnTheDesignMenusCircuitSubmenu)
{
  TMainForm& f = Start({});
  QMenu* design = f.menuBar()->findChild<QMenu*>("DesignMenu");
  ASSERT_TRUE(design);
  QMenu* circuit = nullptr;
  // Looks only through the Design menu's own entries, so a submenu of that name elsewhere would
  // not pass.
  for (QAction* a : design->actions())
    if (a->objectName() == "DesignCircuit") circuit = a->menu();
  ASSERT_TRUE(circuit) << "Design > Circuit";
  QAction* item = FindMenuItem("DesignCircuitMakePCB");
  ASSERT_TRUE(item);
  EXPECT_TRUE(circuit->actions().contains(item));
  EXPECT_EQ(item->text(), "&Make PCB...");
  EXPECT_EQ(item->statusTip(), "Convert the circuit diagram into a PCB layout");

  // A document without a symbol that names a PCB symbol is refused.
  f.OpenDocumentFile(MakeDocument("empty.zqz"));
  // Drops whatever start-up and opening may have reported, so that the comparison sees the
  // command's messages alone.
  messages.clear();
  item->trigger();
  EXPECT_EQ(messages,
            std::vector<std::string>{"No circuit diagram found. Unable to convert to PCB layout."});
  EXPECT_EQ(DocumentWindows(), 1);
}

TEST_F(MakePcbCommandsTest, TheLayoutOpensMaximisedInTheChosenStyle)
{
  InstallShippedLibraries();
  TMainForm& f = Start({});
  RereadLibraries();
  const std::string path = CircuitWith("Resistor");
  // After start-up, which reads the stored options.
  TConversionOptions& o = CircuitDiagramOptions();
  o.AutoRoute = false;
  o.UseStyle = true;
  o.Style = 4; // display style 5
  f.OpenDocumentFile(path);
  ASSERT_EQ(DocumentWindows(), 1);
  messages.clear();
  FindMenuItem("DesignCircuitMakePCB")->trigger();
  EXPECT_EQ(messages, std::vector<std::string>{"PCB layout successfully converted"});
  ASSERT_EQ(DocumentWindows(), 2);
  QMdiSubWindow* active = f.MdiClient->activeSubWindow();
  ASSERT_TRUE(active);
  EXPECT_TRUE(active->isMaximized());
  auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetDocument()->GetDisplayTitle(), "Untitled from circuit.zqz");
  // Starts from the view's own style, so that any field BuildDisplayStyle leaves alone compares
  // equal and only those it sets are tested.
  TDisplayStyle expected = ReadDisplayStyle(*view);
  // The option counts styles from 0 and this call from 1, so option 4 is compared with style 5.
  BuildDisplayStyle(5, expected);
  EXPECT_TRUE(SameDisplayStyle(ReadDisplayStyle(*view), expected));
  EXPECT_NE(FindCurrentDisplayStyle(*view), 0);
}

} // namespace
} // namespace tsx
