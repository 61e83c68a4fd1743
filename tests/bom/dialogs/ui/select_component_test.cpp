// Pick... of the symbol properties as a user works it over a small supplier database written and
// read back as a file: the entry's components listed with the default in bold and the stored
// choice selected, the choice stored in the symbol by OK under one undo step and priced by the
// bill of materials, and Cancel leaving the symbol, the document and the undo buffer alone.
#include "bom/dialogs/ui/select_component_dialog.h"

#include "../../../pcb/circuit/symbol_fixture.h"
#include "bom/database/supplier_database_file.h"
#include "bom/list/bill_list.h"
#include "framework/document/undo_buffer.h"
#include "pcb/circuit/ui/supplier_component_pick.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"
#include "pcb/copper/board_tool.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tsx {
namespace {

// Each test starts from a supplier database saved to a temporary file, loaded back and made
// current, and from one symbol R1 on the page whose ID is RES:4. Tests open the properties dialog
// on that symbol and press its Pick button, which reaches the component dialog through the
// installed picker. The database, the picker and the refresh handler are shared by the whole
// program, so SetUp replaces them and TearDown must put them back or empty them.
class SelectComponent : public testing::Test
{
protected:
  void SetUp() override
  {
    RegisterCircuitClassesOnce();
    RegisterBoMDatabaseClasses();
    // RES:4 has two components with the first as default. CAP:2 is an entry with no components at
    // all, which the picker has to treat like an unknown ID.
    TBoMDatabase db;
    AddEntry(db, "RES:4", {{"Halden", "HC-R4", 312}, {"Brackwell", "B-77", 545}}, 0);
    AddEntry(db, "CAP:2", {}, 0);
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("SUPPLIER.ZQD").toStdString();
    SaveSupplierDatabase(path, db);
    std::unique_ptr<TBoMDatabase> read = LoadSupplierDatabase(path, false);
    ASSERT_TRUE(read);
    SetCurrentSupplierDatabase(std::move(read));
    // Setting a null picker hands back the one in place, so it must be saved here, before the
    // install call below puts in the picker under test.
    previousPicker = SetSupplierComponentPicker(nullptr);
    InstallSupplierComponentPicker();
    // The handler holds a pointer to this fixture, so it must not stay registered after the
    // fixture is gone; TearDown puts the previous one back.
    previousRefresh = SetBillRefreshHandler([this](TAfxDocument&) { ++refreshes; });

    auto made = MakeSymbol({1000, 1000, 1200, 1100});
    made->Name = "Resistor";
    made->Prefix = "R";
    made->Number = 1;
    made->SymbolId = "RES:4";
    made->BomMode = BomDatabase;
    // The page owns the symbol from here on; the fixture keeps only a plain pointer, valid as long
    // as the document holds the object.
    symbol = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
    UpdateSymbolIdentifier(*symbol);
    // The caption "Pad" marks the undo buffer. A test that finds it unchanged knows that no new
    // step was stored. Modified is cleared last, since the setup itself changes the document.
    StoreUndo(f.doc, "Pad");
    f.doc->Modified = false;
  }
  void TearDown() override
  {
    SetBillRefreshHandler(previousRefresh);
    SetSupplierComponentPicker(previousPicker);
    // An empty database takes the place of the test's own, so no entry leaks into later tests.
    SetCurrentSupplierDatabase(std::make_unique<TBoMDatabase>());
  }

  struct TComponent
  {
    const char* supplier;
    const char* stock;
    // In hundredths of the currency unit: 312 is listed as 3.12.
    int32_t cost;
  };
  // The one ID serves as both the entry's name and its symbol ID. preferred is a zero-based index
  // into components; CAP:2 passes 0 although its list is empty.
  static void AddEntry(TBoMDatabase& db, const char* id, const std::vector<TComponent>& components,
                       int16_t preferred)
  {
    auto item = std::make_unique<TBoMDatabaseItem>();
    item->Name = id;
    item->SymbolId = id;
    item->DefaultComponent = preferred;
    for (const TComponent& c : components) {
      auto made = std::make_unique<TBoMDatabaseComponent>();
      made->Supplier = c.supplier;
      made->StockCode = c.stock;
      made->UnitCost = c.cost;
      item->Components.push_back(std::move(made));
    }
    db.Entries.push_back(std::move(item));
  }

  // Presses Pick... and, in the component dialog it opens, runs the user's part.
  void Pick(TGroupPropertyDlg& dialog, std::function<void(TGroupComponentDlg&)> user)
  {
    // The click below does not return while the modal dialog is open. The timer is therefore
    // started first and fires inside the dialog's own event loop, where the user's part can run.
    // Capturing the locals by reference works because the timer dies with this call.
    bool opened = false;
    QTimer timer; // a stack timer: gone with the call when no dialog showed
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* picker = qobject_cast<TGroupComponentDlg*>(QApplication::activeModalWidget());
      opened = picker != nullptr;
      // opened is already false here, so the expectation after the click reports the missing
      // dialog.
      if (!picker) return;
      user(*picker);
      // A user's part that leaves the dialog open would block the click forever, so the dialog is
      // rejected for it.
      if (picker->isVisible()) picker->reject();
    });
    timer.start(0);
    QTest::mouseClick(dialog.PickBtn, Qt::LeftButton);
    EXPECT_TRUE(opened) << "Pick... opens Select Component";
  }
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list widget. A missing row ends only this helper, not the calling test.
  static void ClickRow(QTreeWidget& list, int row)
  {
    QTreeWidgetItem* item = list.topLevelItem(row);
    ASSERT_TRUE(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
  }
  // The bill is collected anew on each call, so it shows the key stored in the symbol at that
  // moment. One symbol must give one row; an empty bill yields a blank row because front() on an
  // empty vector is undefined.
  TBillListItem BillRow()
  {
    const std::vector<TBillListItem> bill = CollectBillList(*f.doc, CurrentSupplierDatabase());
    EXPECT_EQ(bill.size(), 1u);
    return bill.empty() ? TBillListItem{} : bill.front();
  }

  TDocFixture f;
  QTemporaryDir dir;
  TAfxSymbolObj* symbol = nullptr;
  int refreshes = 0;
  TSupplierComponentPicker previousPicker;
  TBillRefreshHandler previousRefresh;
};

} // namespace

TEST_F(SelectComponent, ListsTheEntrysComponentsWithTheDefaultInBoldAndSelected)
{
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  dialog.show();
  Pick(dialog, [](TGroupComponentDlg& picker) {
    EXPECT_EQ(picker.windowTitle(), "Select Component");
    QTreeWidget& list = *picker.ComponentList;
    EXPECT_TRUE(list.isEnabled());
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.headerItem()->text(0), "Supplier");
    EXPECT_EQ(list.headerItem()->text(1), "Stock Code");
    EXPECT_EQ(list.headerItem()->text(2), "Unit Cost");
    const QTreeWidgetItem* first = list.topLevelItem(0);
    const QTreeWidgetItem* second = list.topLevelItem(1);
    EXPECT_EQ(first->text(0), "Halden");
    EXPECT_EQ(first->text(1), "HC-R4");
    EXPECT_EQ(first->text(2), "3.12");
    EXPECT_EQ(second->text(2), "5.45");
    EXPECT_TRUE(first->font(0).bold()) << "the entry's default";
    EXPECT_FALSE(second->font(0).bold());
    EXPECT_EQ(list.currentItem(), first) << "no stored key: the default is selected";
  });
}

// The choice travels in two steps: closing the picker puts the key in the dialog's ComponentKey,
// and OK copies it to the symbol's DatabaseItem. A second round goes back to the default.
TEST_F(SelectComponent, OkStoresTheChosenComponentAndTheBillPricesIt)
{
  EXPECT_EQ(BillRow().Supplier, "Halden") << "before: the entry's default";
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  dialog.show();
  Pick(dialog, [](TGroupComponentDlg& picker) {
    ClickRow(*picker.ComponentList, 1);
    QTest::mouseClick(picker.CloseBtn, Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible()) << "Close with a row selected closes";
  });
  // The key is the supplier in capitals, a colon and the stock code: Brackwell with B-77 gives
  // BRACKWELL:B-77.
  EXPECT_EQ(dialog.ComponentKey, "BRACKWELL:B-77");
  EXPECT_EQ(symbol->DatabaseItem, "") << "stored only by OK";
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(symbol->DatabaseItem, "BRACKWELL:B-77");
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Symbol Properties");
  EXPECT_EQ(refreshes, 1) << "the bill of materials is rebuilt";
  const TBillListItem row = BillRow();
  // The bill shows the supplier as spelt in the database, so the key was resolved to the component
  // and not just copied.
  EXPECT_EQ(row.Supplier, "Brackwell");
  EXPECT_EQ(row.StockCode, "B-77");
  EXPECT_EQ(row.UnitCost, 545);

  // The stored choice is selected when the picker opens again; choosing the default by a double
  // click stores the empty key.
  TGroupPropertyDlg again(*symbol, TSymbolEditFocus::None, false);
  again.show();
  Pick(again, [](TGroupComponentDlg& picker) {
    QTreeWidget& list = *picker.ComponentList;
    EXPECT_EQ(list.currentItem(), list.topLevelItem(1));
    QTreeWidgetItem* first = list.topLevelItem(0);
    // The position is taken before any click, while the row is certainly still laid out; the
    // double click closes the picker.
    const QPoint at = list.visualItemRect(first).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(picker.isVisible()) << "a double click closes";
  });
  EXPECT_EQ(again.ComponentKey, "");
  QTest::mouseClick(again.OKBtn, Qt::LeftButton);
  EXPECT_EQ(symbol->DatabaseItem, "");
  EXPECT_EQ(BillRow().Supplier, "Halden");
}

TEST_F(SelectComponent, CancelChangesNothingAndStoresNoUndoStep)
{
  // Set directly in the field, which stores no undo step and leaves Modified false, so a later
  // change to either could only come from the dialogs.
  symbol->DatabaseItem = "HALDEN:HC-R4";
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  dialog.show();
  Pick(dialog, [](TGroupComponentDlg& picker) {
    ClickRow(*picker.ComponentList, 1);
    QTest::mouseClick(picker.CloseBtn, Qt::LeftButton);
  });
  QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(symbol->DatabaseItem, "HALDEN:HC-R4");
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Pad");
  EXPECT_FALSE(f.doc->Modified);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(BillRow().Supplier, "Halden");
}

TEST_F(SelectComponent, ClosingThePickerWithoutCloseKeepsTheStoredChoice)
{
  symbol->DatabaseItem = "BRACKWELL:B-77";
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  dialog.show();
  Pick(dialog, [](TGroupComponentDlg& picker) {
    // Had this click counted, the key would have become empty, as row 0 is the default.
    ClickRow(*picker.ComponentList, 0);
    picker.close();
  });
  EXPECT_EQ(dialog.ComponentKey, "BRACKWELL:B-77");
}

TEST_F(SelectComponent, WithoutComponentsForTheIdPickClearsTheChoiceAndSaysSo)
{
  struct TCase
  {
    const char* id;
  };
  // An entry without components, an ID with no entry, and an empty ID must all give the same
  // answer.
  for (const TCase& c : {TCase{"CAP:2"}, TCase{"NOT:THERE"}, TCase{""}}) {
    SCOPED_TRACE(c.id);
    symbol->DatabaseItem = "HALDEN:HC-R4";
    TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
    dialog.show();
    // The ID as edited on the advanced page counts, not yet the symbol's.
    dialog.Advanced->SymbolIdEdit->setText(c.id);
    TMessageRecorder messages;
    // Clicked directly and not through Pick, which fails when no component dialog opens.
    QTest::mouseClick(dialog.PickBtn, Qt::LeftButton);
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"No components exist for this symbol in the database"});
    EXPECT_EQ(dialog.ComponentKey, "");
  }
}

TEST_F(SelectComponent, CloseWithoutASelectedRowIsRefused)
{
  const TBoMDatabaseItem* entry = FindDatabaseItem(CurrentSupplierDatabase(), "RES:4");
  ASSERT_TRUE(entry);
  TGroupComponentDlg picker(entry, "HALDEN:HC-R4");
  picker.show();
  // In Qt, clearing the selection leaves the current item in place, so that is cleared separately.
  picker.ComponentList->clearSelection();
  picker.ComponentList->setCurrentItem(nullptr);
  TMessageRecorder messages;
  QTest::mouseClick(picker.CloseBtn, Qt::LeftButton);
  EXPECT_EQ(messages.messages, std::vector<std::string>{"No component selected"});
  EXPECT_TRUE(picker.isVisible());
  EXPECT_EQ(picker.Key, "HALDEN:HC-R4");

  TGroupComponentDlg none(nullptr, "");
  EXPECT_FALSE(none.ComponentList->isEnabled()) << "no entry: the list is disabled";
}

} // namespace tsx
