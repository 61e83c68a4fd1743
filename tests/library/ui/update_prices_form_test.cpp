// The library's symbol prices as a user works them: the scan lists every top-level component
// symbol of the items (not those inside groups) with its cost, Edit... opens the symbol's
// properties, OK writes the item back into the library file and the row follows, and Cancel
// leaves the file as it was.
#include "library/window/ui/update_prices_form.h"

#include "../../pcb/circuit/symbol_fixture.h"
#include "drawing/groups/group_obj.h"
#include "framework/app/afx_app.h"
#include "library/ui/window_fixture.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace tsx {

namespace {

// Drives the library price form with real clicks on a library of two items, of which only the
// second holds symbols. UpdateLibraryPrices and the Edit... button both block in a modal dialog,
// so Run and Edit each start a zero-delay timer first and do the user's part from inside that
// dialog's event loop. Edit is called within Run's part, which nests one dialog in the other.
// SetUp builds the library anew for each test, and the tests compare the rows shown with what the
// library file holds.
struct LibraryPrices : LibraryWindowFixture
{
  TDocFixture first, empty;
  TAfxLibrary* lib = nullptr;
  void SetUp() override
  {
    RegisterCircuitClassesOnce();
    LibraryWindowFixture::SetUp();
    Add(first, "Resistor", "RES:4", BomCustom, 125000, "4k7");
    Add(first, "", "LED", BomDatabase, 0, "red");
    // A symbol inside a group is neither listed nor counted.
    auto group = std::make_unique<TAfxGroupObj>();
    // The group lies between LED and Switch on the page. Switch is therefore the fourth object but
    // the third symbol, index 2 both in the list and for FindItemSymbol.
    group->CreateRect({0, 0, 500, 500});
    group->AppendChild(MakeSymbol({0, 0, 100, 100}));
    group->UpdateFromChildren();
    first.doc->AddObjectToPage(&first.page(), std::move(group));
    Add(first, "Switch", "SW", BomNone, 0, "");
    empty.Add({0, 0, 100, 100});
    // MakeLibrary names items by position, so the document without symbols is item 0 and the rows
    // expected below belong to item 1.
    lib = MakeLibrary("PARTS", "Parts", {empty.doc, first.doc});
    // A fatal failure here makes gtest skip the test body, so the tests may dereference lib
    // unchecked.
    ASSERT_TRUE(lib);
  }
  // Costs are in hundredths: 125000 is shown as 1250.00. The symbol is filled in before the move;
  // afterwards only the pointer the page hands back is usable.
  static void Add(TDocFixture& doc, const char* name, const char* id, uint8_t mode, int32_t cost,
                  const char* value)
  {
    auto made = MakeSymbol({1000, 1000, 1200, 1100});
    made->Name = name;
    made->SymbolId = id;
    made->BomMode = mode;
    made->UnitCost = cost;
    made->Value = value;
    auto* s = static_cast<TAfxSymbolObj*>(doc.doc->AddObjectToPage(&doc.page(), std::move(made)));
    UpdateSymbolIdentifier(*s);
  }

  // Runs the command; the user's part runs in the form it shows, which is then closed.
  bool Run(std::function<void(TUpdatePricesForm&)> user)
  {
    bool opened = false;
    QTimer timer; // a stack timer: gone with the call when no dialog showed
    // Single shot, because a repeating zero timer would run the user's part again in the same
    // event loop.
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* form = qobject_cast<TUpdatePricesForm*>(QApplication::activeModalWidget());
      opened = form != nullptr;
      if (!form) return;
      user(*form);
      QTest::mouseClick(form->CancelBtn, Qt::LeftButton);
    });
    // Started before the blocking call, since the timeout is delivered by the form's own event
    // loop. Run's Cancel click then closes the form and lets the call return.
    timer.start(0);
    UpdateLibraryPrices(*lib);
    return opened;
  }
  // Edits the selected row; the user's part runs in the symbol properties it opens.
  static void Edit(TUpdatePricesForm& form, std::function<void(TGroupPropertyDlg&)> user)
  {
    bool opened = false;
    QTimer timer; // a stack timer: gone with the call when no dialog showed
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<TGroupPropertyDlg*>(QApplication::activeModalWidget());
      opened = dialog != nullptr;
      // Unlike Run, this does not close the dialog afterwards: the user's part has to click OK or
      // Cancel, or the click on BtnEdit does not return.
      if (dialog) user(*dialog);
    });
    timer.start(0);
    QTest::mouseClick(form.BtnEdit, Qt::LeftButton);
    EXPECT_TRUE(opened) << "Edit... opens Symbol Properties";
  }
  static std::vector<QStringList> Rows(const QTreeWidget& list)
  {
    std::vector<QStringList> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
      QStringList row;
      for (int column = 0; column < 4; ++column) row << list.topLevelItem(i)->text(column);
      rows.push_back(row);
    }
    return rows;
  }
};

} // namespace

TEST_F(LibraryPrices, AsksThenListsTheTopLevelSymbolsWithTheirCosts)
{
  TMessageLog messages(mrYes);
  const bool opened = Run([](TUpdatePricesForm& form) {
    EXPECT_EQ(form.windowTitle(), "Symbols in Library 'Parts'");
    QTreeWidget& list = *form.LibraryListBox;
    EXPECT_EQ(list.headerItem()->text(0), "Item");
    EXPECT_EQ(list.headerItem()->text(3), "Cost");
    // Only the resistor, with BomCustom, shows a figure: 125000 / 100 = 1250.00. The other two
    // modes show a word instead, and an empty name gets a substitute text.
    EXPECT_EQ(Rows(list), (std::vector<QStringList>{{"item 1 ", "Resistor", "4k7", "1250.00"},
                                                    {"item 1 ", "(Unamed Symbol)", "red",
                                                     "(Database)"},
                                                    {"item 1 ", "Switch", "", "(None)"}}));
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0)) << "the first row is selected";
  });
  EXPECT_TRUE(opened);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown[0].text, "Before the symbols can be updated, " + ApplicationTitle() +
                                        " must scan the library to locate each symbol. Do you "
                                        "wish to continue?");
  EXPECT_EQ(messages.shown[0].kind, mkQuestion);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(LibraryPrices, AnswersOtherThanYesAndLibrariesWithoutSymbolsShowNoForm)
{
  {
    TMessageLog messages(mrNo);
    EXPECT_FALSE(Run([](TUpdatePricesForm&) {}));
    EXPECT_EQ(messages.shown.size(), 1u) << "the question only";
  }
  TDocFixture plain;
  plain.Add({0, 0, 10, 10});
  lib = MakeLibrary("PLAIN", "Plain", {plain.doc});
  TMessageLog messages(mrYes);
  EXPECT_FALSE(Run([](TUpdatePricesForm&) {}));
  // The question comes first even here, because only the scan it asks about can tell that there
  // are no symbols.
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, "No symbols were found in library 'Plain'");
}

TEST_F(LibraryPrices, OkInTheSymbolsPropertiesWritesTheItemBackAndTheRowFollows)
{
  TMessageLog messages(mrYes);
  const std::vector<uint8_t> before = FileOf(*lib);
  Run([](TUpdatePricesForm& form) {
    QTreeWidget& list = *form.LibraryListBox;
    list.setCurrentItem(list.topLevelItem(2));
    Edit(form, [](TGroupPropertyDlg& dialog) {
      dialog.ValueEdit->setText("on-off");
      QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Rows(list)[2], (QStringList{"item 1 ", "Switch", "on-off", "(None)"}));
    EXPECT_EQ(Rows(list)[0][2], "4k7") << "other rows unchanged";
  });
  EXPECT_NE(FileOf(*lib), before);
  std::unique_ptr<TAfxLibrary> again = Reread(*lib);
  // Index 1 is the document with the symbols. Reading through a fresh TAfxLibrary shows what
  // reached the file, not what lib holds in memory.
  std::unique_ptr<TAfxDocument> item = ReadLibraryItemDocument(*again->ItemAt(1), "item", true);
  ASSERT_TRUE(item);
  TAfxSymbolObj* edited = FindItemSymbol(*item, 2);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->Name, "Switch");
  EXPECT_EQ(edited->Value, "on-off");
  EXPECT_EQ(FindItemSymbol(*item, 0)->Value, "4k7");
  EXPECT_EQ(item->UndoBuffer.Caption, "") << "no undo step in an item";
}

TEST_F(LibraryPrices, CancelInTheSymbolsPropertiesLeavesTheLibraryFileAlone)
{
  TMessageLog messages(mrYes);
  const std::vector<uint8_t> before = FileOf(*lib);
  Run([](TUpdatePricesForm& form) {
    // No row is chosen first: the form opens with row 0 current, so this edits the resistor.
    Edit(form, [](TGroupPropertyDlg& dialog) {
      dialog.ValueEdit->setText("10k");
      QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Rows(*form.LibraryListBox)[0][2], "4k7");
  });
  EXPECT_EQ(FileOf(*lib), before);
}

TEST_F(LibraryPrices, EditWithoutASelectedRowSaysSo)
{
  TMessageLog messages(mrYes);
  Run([&](TUpdatePricesForm& form) {
    // Qt keeps the current item and the selection apart, so both are cleared.
    form.LibraryListBox->setCurrentItem(nullptr);
    form.LibraryListBox->clearSelection();
    // Clicked directly, because Edit would report a failure when no properties dialog opens.
    QTest::mouseClick(form.BtnEdit, Qt::LeftButton);
  });
  EXPECT_EQ(messages.Texts().back(), "No symbol selected");
}

} // namespace tsx
