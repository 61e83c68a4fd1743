// The bill-of-materials columns a document window shows: a new window shows Name, Unit Cost,
// Quantity and Total; View > Bill of Materials > Columns and the grid's pop-up menu show and hide
// the others, and Edit > Copy and File > Export write only what is shown.
#include "../pcb/circuit/symbol_fixture.h"
#include "bom/list/ui/bom_grid.h"
#include "bom/output/bill_commands.h"
#include "bom/output/bom_options.h"
#include "document_window_fixture.h"
#include "file_dialog_driver.h"
#include "popup_item_checks.h"
#include "framework/app/message_box.h"
#include "framework/forms/document_form.h"
#include "platform/byte_stream.h"
#include "platform/text_codec.h"
#include "shell/document/tdocument_view.h"
#include "shell/document/view_mode.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>

namespace tsx {
namespace {

// Opens a window on a bill of one part, shows and hides columns through the main menu or the
// grid's pop-up, and compares the grid, the clipboard and the exported file with an expected set
// of flags. The flags stand in column order: Name, Supplier, Stock Code, Unit Cost, Quantity,
// Total, Notes. The expected text comes from the bill's own text functions, and a few literal
// checks pin its contents. Menu ticks and enabled states are read after the menu has been opened,
// as opening is what sets them up.
constexpr TShownColumns NewWindowColumns{true, false, false, true, true, true, false};

class BoMColumnsTest : public DocumentWindowFixture
{
protected:
  void SetUp() override
  {
    DocumentWindowFixture::SetUp();
    // Each message box is answered OK without being shown, so a notice such as the one after an
    // export cannot hold up the test.
    previousBox_ = SetMessageBoxHandler([](const std::string&, TMessageKind, TMessageButtons,
                                           int32_t, int, int) { return int16_t(mrOk); });
    // Expected and the CSV comparison build their text in this format, so the commands must use it
    // too.
    BoMOptions().ExportFormat = efTextOnly;
    view = OpenDocumentView("amp.zqz");
    ASSERT_TRUE(view);
    auto s = MakeSymbol({0, 0, 100, 100});
    s->Name = "Resistor";
    s->BomMode = 2;
    s->Supplier = "Halden";
    s->StockCode = "R-10";
    s->Notes = "metal film";
    s->UnitCost = 5;
    // Ownership of the symbol passes to the document here, so its fields are filled in first and s
    // is not used afterwards.
    view->Document->AddObjectToPage(view->Page, std::move(s));
    // The switch comes before the grid is fetched, because the grid is looked up as the form's
    // alternate client and the cast must find it there.
    SetViewMode(*static_cast<TDocumentView*>(view), BillOfMaterialsMode);
    grid =
        dynamic_cast<TBoMGrid*>(static_cast<TAfxDocumentForm*>(view->Form)->GetAlternateClient());
    ASSERT_TRUE(grid);
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    SetMessageBoxHandler(previousBox_);
    // The options are shared, so they go back to their defaults for the next test.
    BoMOptions() = {};
    DocumentWindowFixture::TearDown();
  }
  // Opens the menu as a click on its title would, so that it sets its items up, and closes it.
  static void Open(QMenu* menu)
  {
    ASSERT_TRUE(menu);
    // Unlike exec, popup returns at once. Qt emits aboutToShow on the way, which gives the menu
    // its chance to update its items.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    menu->hide();
  }
  static QMenu* Submenu(const char* item)
  {
    QAction* action = FindMenuItem(item);
    // Null stands both for a missing item and for one without a submenu; Open reports either as a
    // failure.
    return action ? action->menu() : nullptr;
  }
  static void Trigger(const char* item)
  {
    QAction* action = FindMenuItem(item);
    // Qt ignores trigger on a disabled action, so without this check the failure would only
    // surface later as a wrong result. The assertion leaves this helper alone; the calling test
    // carries on.
    ASSERT_TRUE(action && action->isEnabled()) << item;
    action->trigger();
  }
  std::string Copied()
  {
    Trigger("EditCopy");
    return QStringToString(QGuiApplication::clipboard()->text());
  }
  std::string Expected(const TShownColumns& shown) const
  {
    return BillClipboardText(NativeTextToString(view->Document->GetDisplayTitle()),
                             DocumentBillRows(*view->Document), shown, efTextOnly);
  }
  TShownColumns GridColumns() const
  {
    TShownColumns shown{};
    // Qt reports width 0 for a hidden column, so any other width counts as shown.
    for (int c = 0; c < BillColumnCount; ++c)
      shown[size_t(c)] = grid->columnWidth(c) != 0;
    return shown;
  }
  // The grid's pop-up as a right click in its cells opens it.
  QMenu* RightClick()
  {
    const QPoint at(10, 30);
    // The event carries the same point twice, in viewport and in screen coordinates, and the two
    // must agree for the menu to open over the cell that was hit.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    QApplication::processEvents();
    auto* popup = grid->findChild<QMenu*>("BillPopupMenu");
    // A pop-up that exists but is not showing counts as a failed click, so callers test the result
    // for null.
    return popup && popup->isVisible() ? popup : nullptr;
  }

  TAfxDocumentView* view = nullptr;
  TBoMGrid* grid = nullptr;

private:
  TMessageBoxHandler previousBox_;
};

TEST_F(BoMColumnsTest, ANewWindowShowsNameUnitCostQuantityAndTotal)
{
  EXPECT_EQ(GridColumns(), NewWindowColumns);
  const std::string text = Copied();
  EXPECT_EQ(text, Expected(NewWindowColumns));
  EXPECT_NE(text.find("\"Name\"\t\"Unit Cost\"\t\"Quantity\"\t\"Total\"\r\n"), std::string::npos)
      << text;
  // The symbol does have this supplier, so its absence shows that the hidden column is left out of
  // the copy.
  EXPECT_EQ(text.find("Halden"), std::string::npos) << text;
}

TEST_F(BoMColumnsTest, TheViewSubmenuTicksShowsAndHidesColumns)
{
  Open(Submenu("ViewBoM"));
  ASSERT_TRUE(FindMenuItem("ViewBoMColumns")->isEnabled());
  Open(Submenu("ViewBoMColumns"));
  EXPECT_TRUE(FindMenuItem("ViewBoMColumnsName")->isChecked());
  EXPECT_FALSE(FindMenuItem("ViewBoMColumnsSupplier")->isChecked());
  EXPECT_FALSE(FindMenuItem("ViewBoMColumnsNotes")->isChecked());

  // Each command flips one column: from the new window's flags, Supplier goes on and Name goes
  // off, while the other five stay as they were.
  Trigger("ViewBoMColumnsSupplier");
  Trigger("ViewBoMColumnsName");
  const TShownColumns shown{false, true, false, true, true, true, false};
  EXPECT_EQ(GridColumns(), shown);
  EXPECT_EQ(grid->columnWidth(1), 180); // the view's kept width
  EXPECT_EQ(Copied(), Expected(shown));
  Open(Submenu("ViewBoMColumns"));
  EXPECT_FALSE(FindMenuItem("ViewBoMColumnsName")->isChecked());
  EXPECT_TRUE(FindMenuItem("ViewBoMColumnsSupplier")->isChecked());
}

TEST_F(BoMColumnsTest, AHiddenColumnComesBackAtTheWidthItHad)
{
  grid->setColumnWidth(3, 123); // dragged by the user
  Trigger("ViewBoMColumnsUnitCost");
  EXPECT_EQ(grid->columnWidth(3), 0);
  // While the column is hidden the grid itself reports 0, so the view is what remembers the width:
  // 123 in the grid, then 0, then 123 again.
  EXPECT_EQ(static_cast<TDocumentView*>(view)->BomColumnWidths[3], 123);
  Trigger("ViewBoMColumnsUnitCost");
  EXPECT_EQ(grid->columnWidth(3), 123);
}

TEST_F(BoMColumnsTest, TheSubmenuIsDisabledInDesignMode)
{
  SetViewMode(*static_cast<TDocumentView*>(view), DesignMode);
  // The submenu is opened again after each change of mode, so the enabled state read is a fresh
  // one.
  Open(Submenu("ViewBoM"));
  EXPECT_FALSE(FindMenuItem("ViewBoMColumns")->isEnabled());
  SetViewMode(*static_cast<TDocumentView*>(view), BillOfMaterialsMode);
  Open(Submenu("ViewBoM"));
  EXPECT_TRUE(FindMenuItem("ViewBoMColumns")->isEnabled());
}

TEST_F(BoMColumnsTest, TheGridsPopupShowsColumnsAndCopies)
{
  QMenu* popup = RightClick();
  ASSERT_TRUE(popup);
  auto* columns = popup->findChild<QMenu*>("BoMPopupColumns");
  ASSERT_TRUE(columns);
  Open(columns);
  auto* notes = columns->findChild<QAction*>("BoMPopupNotes");
  ASSERT_TRUE(notes);
  EXPECT_FALSE(notes->isChecked());
  EXPECT_TRUE(columns->findChild<QAction*>("BoMPopupTotal")->isChecked());
  // Notes is the last column, so only the seventh flag changes from the new window's set.
  notes->trigger();
  popup->hide();
  const TShownColumns shown{true, false, false, true, true, true, true};
  EXPECT_EQ(GridColumns(), shown);

  // Emptied first, so text left by an earlier copy cannot satisfy the comparison.
  QGuiApplication::clipboard()->clear();
  popup = RightClick();
  ASSERT_TRUE(popup);
  auto* copy = popup->findChild<QAction*>("BoMPopupCopy");
  ASSERT_TRUE(copy);
  copy->trigger();
  popup->hide();
  const std::string text = QStringToString(QGuiApplication::clipboard()->text());
  EXPECT_EQ(text, Expected(shown));
  EXPECT_NE(text.find("metal film"), std::string::npos) << text;
}

TEST_F(BoMColumnsTest, ThePopupsExportWritesTheShownColumns)
{
  Trigger("ViewBoMColumnsStockCode");
  const std::string path = dir.filePath("amp.csv").toStdString();
  // Registered before the export is triggered, because the file dialog holds up the trigger call
  // until it is answered. By the time the call returns, the file can be read.
  WhenDialogShows([path](QDialog* dialog) { TypeNameAndEnter(dialog, path); });
  QMenu* popup = RightClick();
  ASSERT_TRUE(popup);
  popup->findChild<QAction*>("BoMPopupExport")->trigger();
  popup->hide();
  const TShownColumns shown{true, false, true, true, true, true, false};
  // Raw bytes are compared, so line endings and encoding count as well as the text.
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            BillCsvText(NativeTextToString(view->Document->GetDisplayTitle()),
                        DocumentBillRows(*view->Document), shown, efTextOnly));
}

// Each column item takes the View menu's column command and caption; Copy and Export are Edit >
// Copy and File > Export.
TEST_F(BoMColumnsTest, ThePopupsItemsStandForTheMainMenusCommands)
{
  QMenu* popup = RightClick();
  ASSERT_TRUE(popup);
  // Hiding the pop-up does not destroy it: its actions can still be looked up and compared with
  // their twins.
  popup->hide();
  const TBoundItem bindings[] = {
      {"BoMPopupName", "ViewBoMColumnsName", nullptr, ""},
      {"BoMPopupSupplier", "ViewBoMColumnsSupplier", nullptr, ""},
      {"BoMPopupStockCode", "ViewBoMColumnsStockCode", nullptr, ""},
      {"BoMPopupCost", "ViewBoMColumnsUnitCost", nullptr, ""},
      {"BoMPopupQuantity", "ViewBoMColumnsQuantity", nullptr, ""},
      {"BoMPopupTotal", "ViewBoMColumnsTotal", nullptr, ""},
      {"BoMPopupNotes", "ViewBoMColumnsNotes", nullptr, ""},
      {"BoMPopupCopy", "EditCopy", nullptr, "Ctrl+C"},
      {"BoMPopupExport", "FileExport", nullptr, ""},
  };
  for (const TBoundItem& b : bindings)
    ExpectBoundToTwin(*popup, b);
}

TEST_F(BoMColumnsTest, ThePopupsExportOffersTheBillOfMaterialsFilter)
{
  std::string filter;
  WhenDialogShows([&filter](QDialog* dialog) {
    // The filter is read from either kind of file dialog: Qt's own, or one with a cboFilter box.
    // With neither, the string stays empty and the final comparison fails.
    if (auto* files = qobject_cast<QFileDialog*>(dialog))
      filter = files->selectedNameFilter().toStdString();
    else if (auto* box = dialog->findChild<QComboBox*>("cboFilter"))
      filter = box->currentText().toStdString();
    // Rejecting in every case ends the dialog without choosing a file to write.
    dialog->reject();
  });
  QMenu* popup = RightClick();
  ASSERT_TRUE(popup);
  QAction* exportItem = popup->findChild<QAction*>("BoMPopupExport");
  ASSERT_TRUE(exportItem);
  ChooseItem(*exportItem);
  EXPECT_EQ(filter, "Bill of Materials (*.csv)");
}

} // namespace
} // namespace tsx
