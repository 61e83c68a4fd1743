// The Bill of Materials tab of a document window with the real bill: the circuit's components
// priced from the current supplier database, kept up to date as the circuit changes and after
// an undo.
#include "bom/database/supplier_database_file.h"
#include "bom/dialogs/ui/select_component_dialog.h"
#include "document_window_fixture.h"
#include "framework/document/undo_buffer.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace tsx {
namespace {

// Gives the tests a known supplier database, a resistor that matches it, and a way to read the
// grid. The current database is global, so it is set after the window opens and emptied again at
// the end.
class BillOfMaterialsView : public DocumentWindowFixture
{
protected:
  // Start-up reads the program folder's database; this one takes its place afterwards.
  static void UseDatabase()
  {
    auto db = std::make_unique<TBoMDatabase>();
    auto item = std::make_unique<TBoMDatabaseItem>();
    // The symbol below carries "::RES:4", so finding this item also relies on the lookup accepting
    // the leading colons and the other letter case.
    item->SymbolId = "res:4";
    // The order of the two components matters: the first prices a resistor that has no choice of
    // its own, and the second is the one picked by its index in the properties test.
    auto c = std::make_unique<TBoMDatabaseComponent>();
    c->Supplier = "Halden";
    c->StockCode = "HC-R4";
    c->UnitCost = 1000000; // 10000.00, which keeps every digit
    item->Components.push_back(std::move(c));
    auto other = std::make_unique<TBoMDatabaseComponent>();
    other->Supplier = "Brackwell";
    other->StockCode = "B-77";
    // Costs are whole hundredths, so this one shows as 5.45.
    other->UnitCost = 545;
    item->Components.push_back(std::move(other));
    db->Entries.push_back(std::move(item));
    SetCurrentSupplierDatabase(std::move(db));
  }
  void TearDown() override
  {
    // Done before the base class tears down, so the next test does not find these prices.
    SetCurrentSupplierDatabase(std::make_unique<TBoMDatabase>());
    DocumentWindowFixture::TearDown();
  }

  // A resistor priced from the database, added to the page as a command adds it.
  TAfxSymbolObj* AddResistor(TAfxDocumentView& view)
  {
    auto s = std::make_unique<TAfxSymbolObj>();
    s->CreateRect({100, 100, 500, 200});
    s->Initialize();
    s->Name = "Resistor";
    s->SymbolId = "::RES:4";
    s->BomMode = 3;
    // The document owns the symbol from here on; the returned pointer is borrowed and is good
    // while the symbol stays on the page.
    auto* added = view.Document->AddObjectToPage(view.Document->FirstPage(), std::move(s));
    // Needed because the symbol is added straight to the document: this call tells the view, and
    // the bill is expected to follow.
    view.ContentsChanged();
    return static_cast<TAfxSymbolObj*>(added);
  }
  static QString Cell(QTableWidget& grid, int row, int column)
  {
    // A cell without an item reads as empty text, so a missing row fails a comparison and does not
    // crash the test.
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
  }
};

TEST_F(BillOfMaterialsView, TheTabShowsTheCircuitsBillAndFollowsItsChanges)
{
  TAfxDocumentView* view = OpenDocumentView("circuit.zqz");
  ASSERT_NE(view, nullptr);
  UseDatabase();
  auto* form = static_cast<TAfxDocumentForm*>(view->Form);
  AddResistor(*view);

  QTabBar* tabs = form->GetInfoViewTab();
  // Clicks the second tab where it is drawn, so the bill comes up the way a user opens it.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  auto* grid = dynamic_cast<QTableWidget*>(form->GetAlternateClient());
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->isVisible());
  // Row 0 holds the headings, row 1 the resistors and row 2 the total. Column 3 is the unit price,
  // column 4 the quantity and column 5 the price of the row.
  EXPECT_EQ(Cell(*grid, 0, 0), "Name");
  EXPECT_EQ(Cell(*grid, 1, 0), "Resistor");
  EXPECT_EQ(Cell(*grid, 1, 1), "Halden");
  EXPECT_EQ(Cell(*grid, 1, 3), "10000.00");
  EXPECT_EQ(Cell(*grid, 1, 4), "1");
  EXPECT_EQ(Cell(*grid, 2, 4), QString::fromUtf8("Total (£)")); // the default currency
  EXPECT_EQ(Cell(*grid, 2, 5), "10000.00");

  // A change while the bill shows rebuilds it.
  ASSERT_TRUE(StoreUndo(view->Document, "Add"));
  // The undo state was stored before this addition, so undoing takes away the second resistor and
  // keeps the first.
  AddResistor(*view);
  // Equal resistors share a row: the quantity grows to 2, 2 x 10000.00 gives 20000.00, and the
  // total stays in row 2.
  EXPECT_EQ(Cell(*grid, 1, 4), "2");
  EXPECT_EQ(Cell(*grid, 1, 5), "20000.00");
  EXPECT_EQ(Cell(*grid, 2, 5), "20000.00");

  QAction* undo = FindMenuItem("EditUndo");
  ASSERT_NE(undo, nullptr);
  undo->trigger();
  // Fetched again, as the test does not count on the grid surviving the undo.
  grid = dynamic_cast<QTableWidget*>(form->GetAlternateClient());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Cell(*grid, 1, 4), "1") << "the undone resistor leaves the bill";
  EXPECT_EQ(Cell(*grid, 2, 5), "10000.00");
}

TEST_F(BillOfMaterialsView, AComponentPickedInTheSymbolsPropertiesPricesItsRow)
{
  TAfxDocumentView* view = OpenDocumentView("circuit.zqz");
  ASSERT_NE(view, nullptr);
  UseDatabase();
  auto* form = static_cast<TAfxDocumentForm*>(view->Form);
  TAfxSymbolObj* resistor = AddResistor(*view);
  QTabBar* tabs = form->GetInfoViewTab();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  auto* grid = dynamic_cast<QTableWidget*>(form->GetAlternateClient());
  ASSERT_NE(grid, nullptr);
  // The starting point for the pick: with nothing chosen, the first component prices the row.
  EXPECT_EQ(Cell(*grid, 1, 1), "Halden");

  // Symbol Properties, Pick..., the second component, Close, OK.
  bool picked = false;
  QTimer properties;
  properties.setSingleShot(true);
  // ShowSymbolProperties does not return until its dialog closes, so the clicks are set up
  // beforehand and run from the dialog's own event loop.
  QObject::connect(&properties, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<TGroupPropertyDlg*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // Can live on the stack, since the click on PickBtn below returns after the picker has closed,
    // and by then this timer has fired.
    QTimer picker;
    picker.setSingleShot(true);
    QObject::connect(&picker, &QTimer::timeout, [&] {
      auto* pick = qobject_cast<TGroupComponentDlg*>(QApplication::activeModalWidget());
      if (!pick) return;
      QTreeWidget& list = *pick->ComponentList;
      // Item views take mouse events on their viewport, and visualItemRect is given in its
      // coordinates.
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                        list.visualItemRect(list.topLevelItem(1)).center());
      QTest::mouseClick(pick->CloseBtn, Qt::LeftButton);
      picked = true;
    });
    picker.start(0);
    // The timer has to be started before this click, which blocks while the picker is open. The
    // click on OK then comes after the choice is made.
    QTest::mouseClick(dialog->PickBtn, Qt::LeftButton);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  properties.start(0);
  ShowSymbolProperties(resistor, TSymbolEditFocus::None);
  // Shows that both dialogs appeared; had either handler returned early, the checks below would
  // say little.
  EXPECT_TRUE(picked);
  // The choice is kept as supplier and stock code joined by a colon, with the supplier in
  // capitals.
  EXPECT_EQ(resistor->DatabaseItem, "BRACKWELL:B-77");
  EXPECT_EQ(view->Document->UndoBuffer.Caption, "Symbol Properties");
  grid = dynamic_cast<QTableWidget*>(form->GetAlternateClient());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Cell(*grid, 1, 1), "Brackwell") << "the shown bill follows the choice";
  EXPECT_EQ(Cell(*grid, 1, 2), "B-77");
  EXPECT_EQ(Cell(*grid, 1, 3), "5.45");
}

} // namespace
} // namespace tsx
