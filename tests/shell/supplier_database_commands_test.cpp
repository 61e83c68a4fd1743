// Options > Supplier Database in the running program: Edit... opens the database's dialogs, and
// an entry added there is saved to SUPPLIER.ZQD and prices the open bill of materials at once;
// Update from Disk... replaces the database from a chosen file and refuses other extensions.
#include "bom/database/supplier_database_file.h"
#include "bom/database/ui/supplier_component_dialog.h"
#include "bom/database/ui/supplier_database_dialog.h"
#include "bom/database/ui/supplier_entry_dialog.h"
#include "document_window_fixture.h"
#include "file_dialog_driver.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "pcb/circuit/symbol_obj.h"
#include "library/manager/library_manager.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>

namespace tsx {
namespace {

// Acts on the next modal dialog of class T once it is the active one; a dialog the action left
// open is rejected, so that a failing test never hangs.
template <class T>
void WhenShown(std::function<void(T&)> action, int tries = 300)
{
  // Looks again every 10 ms, up to 300 more times, which gives the dialog about three seconds to
  // appear. The generation is remembered when the timer is armed; TearDown raises it, so a timer
  // left over from one test does nothing in the next.
  QTimer::singleShot(10, [action, tries, generation = DialogActionGeneration()] {
    if (generation != DialogActionGeneration()) return;
    // The cast also fails while a dialog of another class is the active one, so an action waits
    // for its own dialog and leaves others alone.
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
      if (tries > 0) WhenShown<T>(action, tries - 1);
      return;
    }
    // The action may close the dialog and so destroy it. The QPointer then turns null, and the
    // dialog is not touched again.
    QPointer<T> guard(dialog);
    action(*dialog);
    if (guard && guard->isVisible()) guard->reject();
  });
}

// Types at the cursor without clearing the field first. The text is read as Latin-1.
void Type(QLineEdit* edit, const char* text)
{
  edit->setFocus();
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

// Replaces the message boxes by a recorder, so that no box waits for a user, and undoes its
// changes to program-wide state after each test.
class SupplierDatabaseCommandsTest : public DocumentWindowFixture
{
protected:
  void SetUp() override
  {
    DocumentWindowFixture::SetUp();
    // Every text is recorded in order. A question is answered with Yes and anything else with OK,
    // whatever buttons it offers.
    previousBox_ = SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind kind, TMessageButtons, int32_t, int, int) {
          messages.push_back(text);
          return int16_t(kind == mkQuestion ? mrYes : mrOk);
        });
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    SetMessageBoxHandler(previousBox_);
    // The current database is shared by the whole test process. An empty one is put in its place
    // so that entries do not reach the next test.
    SetCurrentSupplierDatabase(std::make_unique<TBoMDatabase>());
    DocumentWindowFixture::TearDown();
  }
  // Arm the dialog's action before calling this, because the command's dialogs are worked through
  // while trigger() runs. A missing or disabled item fails the test with its name.
  void Trigger(const char* item)
  {
    QAction* action = FindMenuItem(item);
    ASSERT_TRUE(action && action->isEnabled()) << item;
    action->trigger();
  }
  // The file in the program's folder, which the tests read back to see what was really saved.
  std::string DatabasePath() const { return ProgramDir() + "/" + SupplierDatabaseFileName; }
  std::vector<std::string> messages;

private:
  // Kept so that TearDown can put back the handler that was set before this fixture's own.
  TMessageBoxHandler previousBox_;
};

TEST_F(SupplierDatabaseCommandsTest, AnEntryAddedInTheDialogIsSavedAndPricesTheOpenBill)
{
  TAfxDocumentView* view = OpenDocumentView("circuit.zqz");
  ASSERT_NE(view, nullptr);
  auto s = std::make_unique<TAfxSymbolObj>();
  s->CreateRect({100, 100, 500, 200});
  s->Initialize();
  s->Name = "Resistor";
  // Upper case on purpose: the entry below is typed as "res:4" and must still price this symbol,
  // so the match ignores case.
  s->SymbolId = "RES:4";
  s->BomMode = 3; // priced from the database
  view->Document->AddObjectToPage(view->Document->FirstPage(), std::move(s));
  view->ContentsChanged();
  auto* form = static_cast<TAfxDocumentForm*>(view->Form);
  QTabBar* tabs = form->GetInfoViewTab();
  // The second tab replaces the page by the bill of materials, which GetAlternateClient then
  // returns as a table.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  auto* grid = dynamic_cast<QTableWidget*>(form->GetAlternateClient());
  ASSERT_NE(grid, nullptr);
  // In row 1, column 1 holds the supplier and column 3 the price.
  ASSERT_TRUE(grid->item(1, 1));
  EXPECT_NE(grid->item(1, 1)->text(), "Halden") << "not priced before";

  bool opened = false;
  // The three dialogs open on top of each other. Each level arms the action for the next dialog
  // before the click that opens it, because the click returns only when that dialog has closed.
  // The order is therefore: item filled in and confirmed, then the component, then the database
  // dialog.
  WhenShown<TDlgBoMDB>([&opened](TDlgBoMDB& db) {
    opened = true;
    WhenShown<TDlgBoMComponent>([](TDlgBoMComponent& entry) {
      Type(entry.EditName, "Resistor");
      Type(entry.SEdit, "res:4");
      WhenShown<TDlgBoMItem>([](TDlgBoMItem& item) {
        Type(item.SupplierEdit, "Halden");
        Type(item.StockCodeEdit, "HC-R4");
        item.EditPrice->setValue(0.05);
        QTest::mouseClick(item.OKBtn, Qt::LeftButton);
      });
      QTest::mouseClick(entry.BtnAdd, Qt::LeftButton);
      QTest::mouseClick(entry.OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(db.BtnAdd, Qt::LeftButton);
    // The database dialog is left by its Cancel button, and the new entry is still expected in the
    // file.
    QTest::mouseClick(db.CancelBtn, Qt::LeftButton);
  });
  Trigger("OptionsSupplierDatabaseEdit");
  EXPECT_TRUE(opened);
  EXPECT_TRUE(messages.empty());

  // Read from the file again, so that this checks the saving and not only the database in memory.
  // The id keeps the case in which it was typed.
  const auto saved = LoadSupplierDatabase(DatabasePath(), false);
  ASSERT_EQ(saved->Entries.size(), 1u);
  EXPECT_EQ(saved->Entries[0]->SymbolId, "res:4");
  // The item is fetched anew, since rebuilding the table may have replaced the one looked at
  // before.
  ASSERT_TRUE(grid->item(1, 1));
  EXPECT_EQ(grid->item(1, 1)->text(), "Halden") << "the open bill was rebuilt";
  EXPECT_EQ(grid->item(1, 3)->text(), "0.05");
}

TEST_F(SupplierDatabaseCommandsTest, ScanAddsEveryShippedSymbolOnceAndCloseSavesThem)
{
  // The libraries are put in place before the start and then read again, so that the scan has
  // symbols to find.
  InstallShippedLibraries();
  Start({});
  RereadLibraries();
  ASSERT_FALSE(LibraryState().AllLibraries.empty());
  ASSERT_TRUE(CurrentSupplierDatabase().Entries.empty());
  messages.clear(); // start-up's own questions
  WhenShown<TDlgBoMDB>([](TDlgBoMDB& db) {
    // Each scan gives two messages, the question and the result, so two scans give four: the
    // results are at index 1 and 3. The recorder's Yes lets both scans run.
    QTest::mouseClick(db.BtnScan, Qt::LeftButton);
    QTest::mouseClick(db.BtnScan, Qt::LeftButton);
    QTest::mouseClick(db.CancelBtn, Qt::LeftButton);
  });
  Trigger("OptionsSupplierDatabaseEdit");
  // The number of shipped symbols is not fixed here. It is taken from the database and must agree
  // with the message and with the saved file.
  const size_t found = CurrentSupplierDatabase().Entries.size();
  ASSERT_GT(found, 0u);
  ASSERT_EQ(messages.size(), 4u) << testing::PrintToString(messages);
  EXPECT_EQ(messages[0], "Scanning the library for new symbols can take some time to complete. "
                         "Do you wish to continue?");
  EXPECT_EQ(messages[1], "Scan completed. " + std::to_string(found) +
                             " new symbol(s) were found and added to the database.");
  EXPECT_EQ(messages[3], "Scan completed. No new symbols were found in the library.")
      << "the second scan finds every symbol in the database";
  EXPECT_EQ(LoadSupplierDatabase(DatabasePath(), false)->Entries.size(), found);
}

TEST_F(SupplierDatabaseCommandsTest, UpdateFromDiskReplacesTheDatabaseFromAZqdFileOnly)
{
  auto other = std::make_unique<TBoMDatabase>();
  other->Title = "From the stores";
  auto item = std::make_unique<TBoMDatabaseItem>();
  item->Name = "Capacitor";
  item->SymbolId = "CAP:1";
  other->Entries.push_back(std::move(item));
  const std::string source = dir.filePath("stores.ZQD").toStdString();
  SaveSupplierDatabase(source, *other);
  const std::string foreign = dir.filePath("stores.dat").toStdString();
  // Both files have the same content and differ only in name, so a refusal can only be due to the
  // extension.
  SaveSupplierDatabase(foreign, *other);
  Start({});

  // The answer for the file dialog is set before the command that opens it.
  AnswerNextDialog(foreign);
  Trigger("OptionsSupplierDatabaseDisk");
  ASSERT_FALSE(messages.empty());
  // Only the last message is compared, because starting the program can add its own before it.
  EXPECT_EQ(messages.back(), "Invalid file extension.\n\nTessarix can only read Component "
                             "Supplier Database files with the extension '.ZQD'.");
  EXPECT_TRUE(CurrentSupplierDatabase().Entries.empty());

  AnswerNextDialog(source);
  Trigger("OptionsSupplierDatabaseDisk");
  ASSERT_EQ(CurrentSupplierDatabase().Entries.size(), 1u);
  EXPECT_EQ(CurrentSupplierDatabase().Title, "From the stores");
  // The count comes from the program's own file, not from stores.ZQD, so the update was saved
  // there as well.
  EXPECT_EQ(LoadSupplierDatabase(DatabasePath(), false)->Entries.size(), 1u)
      << "the new database is saved as the program's own";
}

} // namespace
} // namespace tsx
