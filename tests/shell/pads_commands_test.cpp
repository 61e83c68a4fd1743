// The Pads... commands as a user reaches them: the library window's Item > Pads... on the
// selected item, a component's pop-up on the component, and a double click on a pad. Each opens
// the Pad Properties dialog, and its OK resizes the pads it was opened for.
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/undo_buffer.h"
#include "library/file/item_record.h"
#include "library/file/library_file.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "library/window/ui/library_form.h"
#include "library/window/ui/library_windows.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/ui/pad_properties_dialog.h"
#include "shell/document/tdocument_view.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace tsx {
namespace {

// The preset list's entry "Square 0.120"" (after "(Custom)").
constexpr int SquarePreset = 7;
// Style and width, in thou, that the pads must have once preset 7 is confirmed: a width of 120 is
// the 0.120" of the preset's name.
constexpr uint8_t SquareStyle = 1;
constexpr int16_t SquareWidth = 120;

class PadsCommandsTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    // Pad and track defaults outlive a test, so each test starts from fresh ones.
    ResetPcbDefaults();
    // Answers each message with OK at once, so that no message box waits for a user and holds up
    // the run.
    SetMessageBoxHandler([](const std::string&, TMessageKind, TMessageButtons, int32_t, int, int) {
      return int16_t(mrOk);
    });
  }
  void TearDown() override
  {
    SetMessageBoxHandler(nullptr);
    // The message handler is gone by now, so documents the test changed are marked unmodified
    // before the base class tears the shell down.
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }

  // A footprint of two round pads, 0.080" with a 0.040" hole.
  static std::unique_ptr<TAfxSymbolObj> Footprint(TPoint at)
  {
    // For {500, 500} the frame runs from (500, 500) to (900, 700) and the pads sit at (600, 600)
    // and (800, 600). UpdateFromChildren comes last because it works from the pads already
    // appended.
    auto symbol = std::make_unique<TAfxSymbolObj>();
    symbol->CreateRect({at.x, at.y, at.x + 400, at.y + 200});
    for (int i = 0; i < 2; ++i) {
      auto pad = std::make_unique<TPCBPadObj>();
      pad->CreatePadAt({at.x + 100 + 200 * i, at.y + 100});
      pad->SetPadAttributes(true, 0, 80, 80, 40, true);
      symbol->AppendChild(std::move(pad));
    }
    symbol->UpdateFromChildren();
    return symbol;
  }
  // Takes a loose pad as well as a footprint, and looks one level deep: pads of a symbol inside
  // the symbol are not found. The pointers stay the object's own, so they are good only while it
  // lives.
  static std::vector<TPCBPadObj*> PadsOf(TAfxDocumentObj& o)
  {
    std::vector<TPCBPadObj*> pads;
    if (auto* p = dynamic_cast<TPCBPadObj*>(&o)) pads.push_back(p);
    if (auto* s = dynamic_cast<TAfxSymbolObj*>(&o))
      for (auto& c : s->Children)
        if (auto* p = dynamic_cast<TPCBPadObj*>(c.get())) pads.push_back(p);
    return pads;
  }
  static void ExpectSquare(const std::vector<TPCBPadObj*>& pads, bool square)
  {
    // With no pads the loop would check nothing and pass, so an empty list is a failure. When
    // `square` is false the pads must still have what Footprint gave them, style 0 and width 80.
    ASSERT_FALSE(pads.empty());
    for (TPCBPadObj* p : pads) {
      EXPECT_EQ(p->Style, square ? SquareStyle : 0);
      EXPECT_EQ(p->Width, square ? SquareWidth : 80);
    }
  }

  // Triggers the action and, in the dialog it opens, picks the square preset and presses OK.
  // Answers whether the dialog opened.
  static bool ChooseSquarePadsThrough(QAction& action)
  {
    bool shown = false;
    // The dialog is modal, so trigger() does not return until it closes. The work on it is
    // therefore queued first and runs in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<TEditPadDlg*>(QApplication::activeModalWidget());
      shown = d != nullptr;
      if (!d) return;
      d->cboPreset->setCurrentIndex(SquarePreset);
      // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so it is sent
      // by hand.
      emit d->cboPreset->activated(SquarePreset);
      d->OKBtn->click();
    });
    action.trigger();
    return shown;
  }

  // A layout open in a view of its own.
  TDocumentView* OpenLayout()
  {
    // Starts the main window only if the test has none yet. The answer is null when the active
    // view is of another type, which the callers check.
    const std::string path = MakeDocument("pcb.zqz");
    TMainForm& f = form ? *form : Start({"-e"});
    f.OpenDocumentFile(path);
    return dynamic_cast<TDocumentView*>(ActiveDocumentView());
  }
};

} // namespace

TEST_F(PadsCommandsTest, ItemPadsInTheLibraryWindowResizesThePadsOfTheSelectedItem)
{
  Start({});
  // A library of one item: a document holding the footprint.
  std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  doc->AddObjectToPage(doc->FirstPage(), Footprint({500, 500}));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProgramDir() + "/LIBRARY")));
  TAfxLibrary written;
  written.FilePath = ProgramDir() + "/LIBRARY/PADS.LIB";
  written.Title = "Pads";
  // The header is written before the record and again after it, and the file is opened only then.
  // OpenLibraryFile thus reads the item from disk, with nothing left of the document it was made
  // from.
  WriteLibraryHeader(written, true);
  AppendLibraryRecord(written, DocumentRecordBytes(*doc), DocumentSymbolName(*doc));
  WriteLibraryHeader(written, false);
  doc.reset();
  FreeDeferredReleases();
  TAfxLibrary* lib = OpenLibraryFile(written.FilePath, false);
  ASSERT_TRUE(lib);
  BuildListedLibraries();

  LibraryWindows().OpenWindow(*lib);
  ASSERT_TRUE(lib->Window);
  TAfxLibraryItem& item = *lib->Items.front();
  ASSERT_TRUE(item.WindowTile);
  QTest::mouseClick(item.WindowTile, Qt::LeftButton, {}, {100, 10});
  // The menu command works on the selected item, so the click must have selected this one before
  // the action is triggered.
  ASSERT_EQ(SelectedLibraryItem(), &item);

  ASSERT_TRUE(lib->Window->ItemPad);
  EXPECT_TRUE(ChooseSquarePadsThrough(*lib->Window->ItemPad)) << "Item > Pads... opens the dialog";

  // The library file holds the item with its pads resized.
  std::unique_ptr<TAfxDocument> back = ReadLibraryItemDocument(item, "item", true);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->FirstPage()->Objects.size(), 1u);
  ExpectSquare(PadsOf(*back->FirstPage()->Objects.front()), true);
  back.reset();
  lib->Window->close();
}

TEST_F(PadsCommandsTest, AComponentsPadsPopUpResizesThePadsOfTheSelectedComponentsOnly)
{
  TDocumentView* view = OpenLayout();
  ASSERT_TRUE(view);
  TAfxDocument& doc = *view->Document;
  // Two equal footprints, 1000 units apart, of which only the first is selected; the second shows
  // whether the command reaches too far.
  auto* chosen = static_cast<TAfxSymbolObj*>(doc.AddObjectToPage(view->GetPage(), Footprint({0, 0})));
  auto* other =
      static_cast<TAfxSymbolObj*>(doc.AddObjectToPage(view->GetPage(), Footprint({0, 1000})));
  view->Select(chosen, true);

  view->ShowObjectMenu(chosen, 10, 10);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(menu);
  QAction* pads = menu->findChild<QAction*>("ItemPopupPad");
  ASSERT_TRUE(pads);
  EXPECT_EQ(pads->text(), "P&ads...\tCtrl+F9");
  ASSERT_TRUE(pads->isEnabled());
  EXPECT_TRUE(ChooseSquarePadsThrough(*pads)) << "the pop-up's Pads... opens the dialog";
  // Triggering the action from code does not itself close the pop-up, so one still open is closed
  // here.
  if (QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) open->close();

  ExpectSquare(PadsOf(*chosen), true);
  ExpectSquare(PadsOf(*other), false);
  EXPECT_EQ(GetUndoCaption(doc.UndoBuffer), "&Undo Pad Size");
}

TEST_F(PadsCommandsTest, EditingAPadOpensTheDialogOnTheSelection)
{
  TDocumentView* view = OpenLayout();
  ASSERT_TRUE(view);
  auto pad = std::make_unique<TPCBPadObj>();
  pad->CreatePadAt({1000, 1000});
  pad->SetPadAttributes(true, 0, 80, 80, 40, true);
  auto* added = static_cast<TPCBPadObj*>(view->Document->AddObjectToPage(view->GetPage(), std::move(pad)));
  view->Select(added, true);
  // EditItem is wrapped in an action so that ChooseSquarePadsThrough can drive its dialog as it
  // does a menu command's.
  QAction edit;
  QObject::connect(&edit, &QAction::triggered, [added] { added->EditItem(); });
  EXPECT_TRUE(ChooseSquarePadsThrough(edit));
  ExpectSquare({added}, true);
}

} // namespace tsx
