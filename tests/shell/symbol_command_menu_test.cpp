// The Circuit menu's symbol and numbering commands in the running main window.
#include "drawing/shapes/rectangle_obj.h"
#include "file_dialog_driver.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QMenu>

namespace tsx {

namespace {

// Opens a circuit document and builds rectangles and symbols on its page, for commands that are
// then triggered through their menu items.
class SymbolCommandMenuTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    ++DialogActionGeneration();
    // The numbering switches are shared by the whole process, and one test turns automatic
    // numbering off. This puts the defaults back.
    NumberingSwitches() = {};
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }
  // The result is null if no document view became active, so callers check it before use.
  TAfxDocumentView* OpenView()
  {
    const std::string path = MakeDocument("circuit.zqz");
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(path);
    return ActiveDocumentView();
  }
  // The page takes over the object. The returned pointer does not own it.
  static TAfxDocumentObj* AddTo(TAfxDocumentView& v, std::unique_ptr<TAfxDocumentObj> o)
  {
    return v.Document->AddObjectToPage(v.GetPage(), std::move(o));
  }
  static std::unique_ptr<TAfxRectangleObj> Rectangle(const TRect& r)
  {
    auto made = std::make_unique<TAfxRectangleObj>();
    made->CreateRectangle(r.TopLeft(), {r.right, r.bottom});
    return made;
  }
  // Builds a symbol 400 wide and 200 high at the given x, with its top at 100. Its one child is a
  // rectangle of the same size starting at (0, 0), and it has to be appended before
  // UpdateFromChildren.
  static TAfxSymbolObj* AddSymbol(TAfxDocumentView& v, const char* prefix, int16_t number, int x)
  {
    auto s = std::make_unique<TAfxSymbolObj>();
    s->CreateRect({x, 100, x + 400, 300});
    s->AppendChild(Rectangle({0, 0, 400, 200}));
    s->UpdateFromChildren();
    s->SymbolId = "::R";
    s->Prefix = prefix;
    s->Number = number;
    return static_cast<TAfxSymbolObj*>(AddTo(v, std::move(s)));
  }
  // Design > Tools, where the numbering commands are.
  static QMenu* ToolsMenu()
  {
    // The menu is found as the parent of one of its items. The result is null if the item is
    // missing or its parent is not a menu.
    QAction* item = FindMenuItem("DesignToolsAutoID");
    return item ? qobject_cast<QMenu*>(item->parent()) : nullptr;
  }
};

} // namespace

TEST_F(SymbolCommandMenuTest, MakeAndBreakSymbolFollowTheSelection)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  TAfxDocumentObj* a = AddTo(*v, Rectangle({100, 100, 300, 200}));
  TAfxDocumentObj* b = AddTo(*v, Rectangle({400, 100, 600, 300}));
  EXPECT_FALSE(FindMenuItem("LibraryMakeSymbol")->isEnabled()) << "nothing selected";
  v->Select(a, false);
  v->Select(b, true);
  // Select is called twice and the change is announced once, after which the menu items must fit
  // the new selection.
  v->NotifySelectionChanged();
  ASSERT_TRUE(FindMenuItem("LibraryMakeSymbol")->isEnabled());
  EXPECT_FALSE(FindMenuItem("LibraryBreakSymbol")->isEnabled()) << "no symbol selected";

  // The new symbol's properties come up at once: the user gives it a number and a value.
  bool dialogShown = false;
  // Armed before Make Symbol is triggered, since the command opens the dialog itself. A dialog of
  // another class leaves dialogShown false, and the test fails on that.
  WhenDialogShows([&](QDialog* dialog) {
    auto* properties = qobject_cast<TGroupPropertyDlg*>(dialog);
    if (!properties) return;
    dialogShown = true;
    // Selecting the old content first makes the typed number replace it rather than add to it.
    properties->NumberEdit->selectAll();
    QTest::keyClicks(properties->NumberEdit, "7");
    properties->ValueEdit->selectAll();
    QTest::keyClicks(properties->ValueEdit, "4K7");
    QTest::mouseClick(properties->OKBtn, Qt::LeftButton);
  });
  FindMenuItem("LibraryMakeSymbol")->trigger();
  EXPECT_TRUE(dialogShown);
  // The two rectangles are now inside the symbol, so the page holds the symbol first and its two
  // labels after it, three objects in all.
  auto* symbol = dynamic_cast<TAfxSymbolObj*>(v->GetPage()->Objects[0].get());
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->Number, 7);
  EXPECT_EQ(SymbolLabelText(ValueSlot, *symbol), "4K7");
  EXPECT_EQ(v->GetPage()->Objects.size(), 3u) << "the symbol and its two labels";
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Make Symbol") << "one step for the command";
  EXPECT_TRUE(FindMenuItem("LibraryBreakSymbol")->isEnabled());
  EXPECT_TRUE(FindMenuItem("LibrarySymbolProperties")->isEnabled());

  FindMenuItem("LibraryBreakSymbol")->trigger();
  EXPECT_EQ(v->GetPage()->Objects.size(), 2u) << "the labels went with the symbol";
  // The same two objects come back, in their old order and selected, not copies of them. This is
  // why a can still be used below.
  EXPECT_EQ(v->Selection, (std::vector<TAfxDocumentObj*>{a, b}));
  EXPECT_FALSE(FindMenuItem("LibraryBreakSymbol")->isEnabled());
  // Inside the symbol a rectangle may have other coordinates; after the break it must be back at
  // its place on the page.
  EXPECT_EQ(a->Bounds, (TRect{100, 100, 300, 200}));
}

TEST_F(SymbolCommandMenuTest, RenumberComponentsAsksAndRenumbersTheActiveDocument)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  QMenu* menu = ToolsMenu();
  ASSERT_TRUE(menu);
  // The items are brought up to date when the menu is about to show. The menu is never really
  // opened here, so the signal is sent by hand before each look at an item's state.
  emit menu->aboutToShow();
  EXPECT_FALSE(FindMenuItem("DesignToolsAutoID")->isEnabled()) << "an empty page";

  // The old numbers 5 and 2 run against the order in which the symbols stand, so keeping or
  // sorting by them could not give R1 and R2.
  TAfxSymbolObj* first = AddSymbol(*v, "R", 5, 0);
  TAfxSymbolObj* second = AddSymbol(*v, "R", 2, 1000);
  emit menu->aboutToShow();
  ASSERT_TRUE(FindMenuItem("DesignToolsAutoID")->isEnabled());
  {
    // Lives only in this block, so that its No is gone before the recorder that answers Yes is
    // made. After No the number must still be 5.
    TMessageRecorder no(mrNo);
    FindMenuItem("DesignToolsAutoID")->trigger();
    EXPECT_EQ(no.messages.size(), 1u);
    EXPECT_EQ(first->Number, 5);
  }
  TMessageRecorder yes(mrYes);
  FindMenuItem("DesignToolsAutoID")->trigger();
  EXPECT_EQ(first->Identifier, "R1");
  EXPECT_EQ(second->Identifier, "R2");
  // The visible label has to follow the symbol's new identifier.
  EXPECT_EQ(SymbolLabelText(IdentifierSlot, *first), "R1");
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Renumber Components");
}

TEST_F(SymbolCommandMenuTest, AutoRenumberSwitchesAutomaticNumberingAndShowsItsTick)
{
  ASSERT_TRUE(OpenView());
  QMenu* menu = ToolsMenu();
  ASSERT_TRUE(menu);
  QAction* automatic = FindMenuItem("DesignToolsAutoNum");
  ASSERT_TRUE(automatic);
  ASSERT_TRUE(NumberingSwitches().AutoNumberComponents) << "on at start";
  emit menu->aboutToShow();
  EXPECT_TRUE(automatic->isChecked());
  // Triggering changes the switch at once. The tick is compared only after the menu has been told
  // again that it is about to show.
  automatic->trigger();
  EXPECT_FALSE(NumberingSwitches().AutoNumberComponents);
  emit menu->aboutToShow();
  EXPECT_FALSE(automatic->isChecked());
  automatic->trigger();
  EXPECT_TRUE(NumberingSwitches().AutoNumberComponents);
}

} // namespace tsx
