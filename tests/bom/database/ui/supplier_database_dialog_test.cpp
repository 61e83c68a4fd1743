// The supplier database's dialogs driven as a user would: adding, editing and removing entries
// and components, the checks of OK, Cancel and the close box with and without edits, the symbol
// ID picker, the sort order, Close saving SUPPLIER.ZQD (read back) or keeping it when the save
// fails, and the export.
#include "bom/database/supplier_database_file.h"
#include "bom/database/supplier_database_transfer.h"
#include "bom/database/ui/supplier_component_dialog.h"
#include "bom/database/ui/supplier_database_dialog.h"
#include "bom/database/ui/supplier_entry_dialog.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/message_box_driver.h"
#include "pcb/circuit/ui/select_symbol_id_dialog.h"
#include "pcb/copper/pcb_defaults.h"
#include "platform/byte_stream.h"
#include "platform/exceptions.h"
#include "platform/file_size_limit.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace tsx {
namespace {

// Records every message box and answers them in turn from a script; once the script is used up,
// Cancel.
class TScriptedMessages
{
public:
  // The handler is shared by the whole program, so the one it replaces is kept for the destructor.
  // The lambda holds the address of this object, which therefore has to stay in place as long as
  // the handler is installed.
  TScriptedMessages()
  {
    previous_ = SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          texts.push_back(text);
          // Both returns must have the type int16_t, because the lambda's return type is deduced
          // from them. An unscripted box is answered at once, so it cannot hold up the test.
          if (answers.empty()) return int16_t(mrCancel);
          const int16_t a = answers.front();
          answers.pop_front();
          return a;
        });
  }
  ~TScriptedMessages() { SetMessageBoxHandler(previous_); }
  std::vector<std::string> texts;
  std::deque<int16_t> answers;

private:
  TMessageBoxHandler previous_;
};

// The cost is in hundredths, so 3 is shown as 0.03 in the dialogs. The notes stay empty.
std::unique_ptr<TBoMDatabaseComponent> Component(const char* supplier, const char* code,
                                                 int32_t cost)
{
  auto c = std::make_unique<TBoMDatabaseComponent>();
  c->Supplier = supplier;
  c->StockCode = code;
  c->UnitCost = cost;
  return c;
}

void Click(QAbstractButton* button)
{
  QTest::mouseClick(button, Qt::LeftButton);
}

// The row counts in the order shown, which depends on the sorting and need not match the index in
// the database. The click goes to the viewport because visualItemRect gives its rectangle in
// viewport coordinates.
void ClickRow(QTreeWidget* list, int row)
{
  const QRect r = list->visualItemRect(list->topLevelItem(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void DoubleClickRow(QTreeWidget* list, int row)
{
  ClickRow(list, row); // a double click follows the press of its first click
  const QRect r = list->visualItemRect(list->topLevelItem(row));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// The Backspace is needed for empty text: keyClicks then sends no key at all, and without it the
// old content would stay in the field.
void Type(QLineEdit* edit, const char* text)
{
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

// No Backspace is sent here, since the first typed key replaces the selected text. Callers pass a
// non-empty cost.
void TypeCost(QDoubleSpinBox* box, const char* text)
{
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, QString::fromLatin1(text));
}

// The texts come in the order shown, so comparing the result checks the sorting as well as the
// content.
std::vector<std::string> Column(const QTreeWidget* list, int column)
{
  std::vector<std::string> texts;
  for (int r = 0; r < list->topLevelItemCount(); ++r)
    texts.push_back(list->topLevelItem(r)->text(column).toStdString());
  return texts;
}

// Acts on the next modal dialog of the given class once it is up.
template <class Dialog>
void WhenDialogShows(std::function<void(Dialog&)> action)
{
  // This has to be called before the click that opens the dialog, because that click does not
  // return until the dialog has closed. The action is captured by value, since it runs after this
  // function has returned.
  WhenBoxShows([action](QDialog* box) {
    // The cast gives null for a dialog of another class, so the test fails here instead of driving
    // the wrong widgets.
    auto* dialog = qobject_cast<Dialog*>(box);
    ASSERT_TRUE(dialog) << "a different dialog opened";
    action(*dialog);
  });
}

// The two entries sort in opposite ways: by name Capacitor comes before Resistor, by ID RES:1
// comes before ZCAP:1. In the database the resistor is at index 0, whatever the list shows. It has
// three components, the capacitor none.
class SupplierDatabaseDialogTest : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    RegisterBoMDatabaseClasses();
    SetProgramFolder(dir.path().toStdString());
    // The order is remembered for the whole run, so a test that left it by ID would otherwise
    // change the rows of the next one.
    DatabaseSortOrder() = TDatabaseSortOrder::ByName;
    auto db = std::make_unique<TBoMDatabase>();
    auto resistor = std::make_unique<TBoMDatabaseItem>();
    resistor->Name = "Resistor";
    resistor->SymbolId = "RES:1";
    AddDatabaseComponent(*resistor, Component("Halden", "R-1", 3));
    AddDatabaseComponent(*resistor, Component("Ostmark", "OM-10", 4));
    AddDatabaseComponent(*resistor, Component("Veltro", "V-7", 5));
    // The default is an index into Components, so 2 means Veltro V-7, the last one. Removing an
    // earlier component has to move the index along.
    resistor->DefaultComponent = 2;
    AddDatabaseItem(*db, std::move(resistor));
    auto capacitor = std::make_unique<TBoMDatabaseItem>();
    capacitor->Name = "Capacitor";
    capacitor->SymbolId = "ZCAP:1";
    AddDatabaseItem(*db, std::move(capacitor));
    SetCurrentSupplierDatabase(std::move(db));
    path = dir.filePath(SupplierDatabaseFileName).toStdString();
    SaveStartupSupplierDatabase();
    // These bytes are read before any edit. Tests compare the file with them to show that nothing
    // was written.
    oldBytes = ReadFileBytes(path);
    // The callbacks reach the counter and the scan function through the fixture, so a test can
    // assign another scan after the dialog has been built and the dialog uses the new one.
    dialog = std::make_unique<TDlgBoMDB>([this] { ++refreshes; }, [this] { return scan(); });
    dialog->show();
  }
  void TearDown() override
  {
    // The dialog goes before the database it works on is replaced.
    dialog.reset();
    SetCurrentSupplierDatabase(std::make_unique<TBoMDatabase>());
    SetProgramFolder("");
  }
  const TBoMDatabase& Db() const { return CurrentSupplierDatabase(); }
  // Reading the file afresh shows what was really saved, apart from the database in memory.
  std::unique_ptr<TBoMDatabase> FileDb() const { return LoadSupplierDatabase(path, false); }

  QTemporaryDir dir;
  std::string path;
  std::vector<uint8_t> oldBytes;
  // As a member this is constructed before SetUp runs, so message boxes are already caught while
  // the dialog is being built.
  TScriptedMessages messages;
  int refreshes = 0;
  // What Scan... does; by default it finds nothing.
  std::function<int()> scan = [] { return 0; };
  std::unique_ptr<TDlgBoMDB> dialog;
};

TEST_F(SupplierDatabaseDialogTest, AnAddedEntryWithAComponentIsSavedByClose)
{
  EXPECT_EQ(Column(dialog->List, 0), (std::vector<std::string>{"Capacitor", "Resistor"}));
  EXPECT_TRUE(dialog->List->topLevelItem(1)->font(0).bold()) << "the resistor has components";
  EXPECT_FALSE(dialog->List->topLevelItem(0)->font(0).bold());

  // The action for the outer dialog is set up before the click on Add, and the one for the inner
  // dialog inside it, before the click that opens that one. By the time the outer click returns,
  // both dialogs have been filled in and closed.
  WhenDialogShows<TDlgBoMComponent>([](TDlgBoMComponent& entry) {
    EXPECT_EQ(entry.windowTitle(), "Component Supplier Database - Add Symbol");
    // Without components there is nothing to choose, so the box shows a placeholder and is
    // disabled.
    EXPECT_EQ(entry.cboDefault->currentText(), "(None Available)");
    EXPECT_FALSE(entry.cboDefault->isEnabled());
    Type(entry.EditName, "Transistor");
    Type(entry.SEdit, "TR:1");
    WhenDialogShows<TDlgBoMItem>([](TDlgBoMItem& item) {
      EXPECT_EQ(item.windowTitle(), "Add Component");
      Type(item.SupplierEdit, "Halden");
      Type(item.StockCodeEdit, "T-100");
      TypeCost(item.EditPrice, "12.50");
      Type(item.NotesEdit, "NPN, small signal");
      Click(item.OKBtn);
    });
    Click(entry.BtnAdd);
    EXPECT_EQ(Column(entry.CompList, 2), std::vector<std::string>{"12.50"});
    EXPECT_TRUE(entry.cboDefault->isEnabled());
    // The first component added becomes the default without being chosen, which is why index 0 is
    // found in the saved entry.
    EXPECT_EQ(entry.cboDefault->currentText(), "Halden T-100");
    Click(entry.OKBtn);
  });
  Click(dialog->BtnAdd);
  EXPECT_EQ(Column(dialog->List, 0),
            (std::vector<std::string>{"Capacitor", "Resistor", "Transistor"}));
  ASSERT_TRUE(dialog->List->currentItem());
  EXPECT_EQ(dialog->List->currentItem()->text(1), "TR:1") << "the new entry is selected";
  EXPECT_EQ(ReadFileBytes(path), oldBytes) << "only Close writes the file";

  // In this dialog CancelBtn is the Close button: it saves the edits and closes. The window's
  // close box is the way to discard them.
  Click(dialog->CancelBtn);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(refreshes, 1) << "the open bills of materials are rebuilt";
  EXPECT_TRUE(messages.texts.empty());
  const auto saved = FileDb();
  ASSERT_EQ(saved->Entries.size(), 3u);
  // A new entry is appended, so it is at index 2 behind the fixture's two, wherever the sorted
  // list shows it.
  const TBoMDatabaseItem& added = *saved->Entries[2];
  EXPECT_EQ(added.Name, "Transistor");
  EXPECT_EQ(added.SymbolId, "TR:1");
  EXPECT_EQ(added.DefaultComponent, 0);
  ASSERT_EQ(added.Components.size(), 1u);
  EXPECT_EQ(added.Components[0]->Supplier, "Halden");
  EXPECT_EQ(added.Components[0]->StockCode, "T-100");
  // The typed 12.50 is stored in hundredths, as 1250.
  EXPECT_EQ(added.Components[0]->UnitCost, 1250);
  EXPECT_EQ(added.Components[0]->Notes, "NPN, small signal");
}

TEST_F(SupplierDatabaseDialogTest, EditingAComponentAndRemovingOneBeforeTheDefaultKeepsTheDefault)
{
  WhenDialogShows<TDlgBoMComponent>([this](TDlgBoMComponent& entry) {
    EXPECT_EQ(entry.windowTitle(), "Component Supplier Database - Edit Symbol");
    EXPECT_EQ(entry.cboDefault->currentText(), "Veltro V-7");
    WhenDialogShows<TDlgBoMItem>([](TDlgBoMItem& item) {
      EXPECT_EQ(item.windowTitle(), "Edit Component");
      EXPECT_EQ(item.StockCodeEdit->text(), "OM-10");
      // The amount is beyond what the field accepts, so the value it keeps, taken in hundredths,
      // must stay within MaximumCost. The second entry, 2.25, then replaces it.
      TypeCost(item.EditPrice, "10000.00");
      EXPECT_LE(item.EditPrice->value() * 100, MaximumCost) << "the field takes no more";
      TypeCost(item.EditPrice, "2.25");
      Click(item.OKBtn);
    });
    ClickRow(entry.CompList, 1);
    Click(entry.BtnEdit);
    // Only the middle row has changed: the stored costs are now 3, 225 and 5.
    EXPECT_EQ(Column(entry.CompList, 2), (std::vector<std::string>{"0.03", "2.25", "0.05"}));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled. The assignment also drops answers left over from before.
    messages.answers = {mrYes};
    ClickRow(entry.CompList, 0);
    Click(entry.BtnRemove);
    EXPECT_EQ(messages.texts.back(), "Are you sure you wish to remove component 'Halden R-1'?");
    EXPECT_EQ(entry.cboDefault->currentText(), "Veltro V-7") << "the default stays";
    Click(entry.OKBtn);
  });
  // Row 1 is the resistor, as the list is sorted by name, while the database holds it at index 0.
  DoubleClickRow(dialog->List, 1);
  const TBoMDatabaseItem& resistor = *Db().Entries[0];
  ASSERT_EQ(resistor.Components.size(), 2u);
  EXPECT_EQ(resistor.Components[0]->UnitCost, 225);
  // Removing index 0 moved the others down: Ostmark went from 1 to 0 and Veltro from 2 to 1. The
  // default index went from 2 to 1 with it and still means V-7.
  EXPECT_EQ(resistor.DefaultComponent, 1);
  EXPECT_EQ(resistor.Components[1]->StockCode, "V-7");
}

TEST_F(SupplierDatabaseDialogTest, RemovingAnEntryAsksAndCloseSavesTheRemoval)
{
  // Nothing is selected in a new dialog, so Remove and Edit each end with their own message and
  // leave the entries alone.
  Click(dialog->BtnRemove);
  EXPECT_EQ(messages.texts.back(),
            "No symbol selected. You need to choose one of the symbols to be removed.");
  Click(dialog->BtnEdit);
  EXPECT_EQ(messages.texts.back(),
            "No symbol selected. You need to choose one of the symbols to be edited.");
  // Row 0 is the capacitor, which is at index 1 in the database. The entry removed has to be the
  // one shown, not the one with the same number.
  ClickRow(dialog->List, 0);
  messages.answers = {mrNo};
  Click(dialog->BtnRemove);
  EXPECT_EQ(messages.texts.back(), "Are you sure you wish to remove symbol 'Capacitor'?");
  EXPECT_EQ(Db().Entries.size(), 2u) << "No keeps it";
  messages.answers = {mrYes};
  Click(dialog->BtnRemove);
  EXPECT_EQ(Column(dialog->List, 0), std::vector<std::string>{"Resistor"});
  Click(dialog->CancelBtn);
  // The file is read back because the shorter list alone would not prove that the removal was
  // saved.
  const auto saved = FileDb();
  ASSERT_EQ(saved->Entries.size(), 1u);
  EXPECT_EQ(saved->Entries[0]->SymbolId, "RES:1");
}

TEST_F(SupplierDatabaseDialogTest, TheCloseBoxAsksBeforeItDiscardsTheEdits)
{
  // Removing the capacitor is the edit that makes the close box ask. The removal reaches the
  // current database at once, not just the list.
  ClickRow(dialog->List, 0);
  messages.answers = {mrYes};
  Click(dialog->BtnRemove);
  ASSERT_EQ(Db().Entries.size(), 1u);

  messages.answers = {mrNo};
  dialog->close();
  EXPECT_EQ(messages.texts.back(), "Closing this window will lose any changes made to the "
                                   "component supplier database. Do you wish to continue?");
  EXPECT_TRUE(dialog->isVisible()) << "No keeps the dialog";
  EXPECT_EQ(Db().Entries.size(), 1u) << "and its edits";

  messages.answers = {mrYes};
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  // Edits are made in the current database itself, so discarding them means restoring the state
  // from before, and the removed capacitor is back.
  EXPECT_EQ(Db().Entries.size(), 2u) << "Yes puts the database back as it was";
  EXPECT_EQ(ReadFileBytes(path), oldBytes) << "and writes nothing";
  // The bills of materials are not rebuilt, since the database is the same as before the dialog.
  EXPECT_EQ(refreshes, 0);
}

TEST_F(SupplierDatabaseDialogTest, WithoutEditsCloseAndTheCloseBoxCloseAtOnceAndWriteNothing)
{
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  // The same dialog object is shown again, so closing it must hide it and not destroy it. The
  // second round takes the Close button instead of the close box.
  dialog->show();
  Click(dialog->CancelBtn);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(ReadFileBytes(path), oldBytes);
}

TEST_F(SupplierDatabaseDialogTest, AScanThatAddsSymbolsRefillsTheListAndCloseSavesThem)
{
  // The fixture's scan returns 0, so the following Close has nothing to save and does not call the
  // refresh.
  Click(dialog->BtnScan);
  Click(dialog->CancelBtn);
  EXPECT_EQ(refreshes, 0) << "a scan that found nothing changes nothing";
  EXPECT_EQ(ReadFileBytes(path), oldBytes);

  dialog->show();
  // The scan puts its entry straight into the current database and returns the number added. That
  // number tells the dialog to refill the list and to treat the database as edited.
  scan = [] {
    auto e = std::make_unique<TBoMDatabaseItem>();
    e->Name = "Battery";
    e->SymbolId = "BAT:1";
    AddDatabaseItem(CurrentSupplierDatabase(), std::move(e));
    return 1;
  };
  Click(dialog->BtnScan);
  EXPECT_EQ(Column(dialog->List, 0),
            (std::vector<std::string>{"Battery", "Capacitor", "Resistor"}));
  Click(dialog->CancelBtn);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(FileDb()->Entries.size(), 3u);
}

TEST_F(SupplierDatabaseDialogTest, SortingBySymbolIdAndBackKeepsTheSelectedEntry)
{
  // The resistor moves from row 1 to row 0 when sorted by ID, so the checks below fail if the
  // selection stays with the row number and not with the entry.
  ClickRow(dialog->List, 1); // Resistor
  Click(dialog->optSymbolId);
  EXPECT_EQ(Column(dialog->List, 1), (std::vector<std::string>{"RES:1", "ZCAP:1"}));
  EXPECT_EQ(dialog->List->currentItem()->text(0), "Resistor");
  Click(dialog->optName);
  EXPECT_EQ(Column(dialog->List, 0), (std::vector<std::string>{"Capacitor", "Resistor"}));
  EXPECT_EQ(dialog->List->currentItem()->text(0), "Resistor");
  EXPECT_EQ(DatabaseSortOrder(), TDatabaseSortOrder::ByName);
  Click(dialog->optSymbolId);
  // This second dialog is built while the order is by ID and must start with that order, both in
  // its button and in its rows.
  TDlgBoMDB second([] {});
  EXPECT_TRUE(second.optSymbolId->isChecked()) << "the order is remembered for the run";
  EXPECT_EQ(Column(second.List, 1), (std::vector<std::string>{"RES:1", "ZCAP:1"}));
}

// Each refused case has one bad field. "zcap:1" clashes with the capacitor although the case
// differs, while "res:1" matches just the entry being edited, so the check for unique IDs has to
// leave that one out.
TEST_F(SupplierDatabaseDialogTest, TheEntryDialogsOkRefusesBadFieldsInOrder)
{
  const struct
  {
    const char* name;
    const char* id;
    const char* message; // nil: accepted
  } cases[] = {
      {"", "X:1", "No name was specified for this PCB symbol"},
      {"Diode", "", "No symbol ID was specified for this PCB symbol"},
      {"Diode", "::D:1",
       "Invalid symbol ID. A symbol ID with the special prefix '::' is reserved for linking "
       "circuit symbols to the component database entries of their PCB layout counterparts."},
      {"Diode", "zcap:1",
       "Invalid symbol ID. Each symbol ID in the database must be unique and a symbol already "
       "exists with that ID."},
      {"Diode", "res:1", nullptr}, // its own ID in another case
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    TBoMDatabaseItem copy;
    // The dialog edits a copy, so the database stays as it is and serves every case for the
    // comparison of IDs.
    CopyDatabaseItem(*Db().Entries[0], copy);
    TDlgBoMComponent entry(copy, Db());
    // The dialog is shown without waiting for its end, so the test can drive it directly and needs
    // no action prepared beforehand.
    entry.show();
    Type(entry.EditName, c.name);
    Type(entry.SEdit, c.id);
    messages.texts.clear();
    Click(entry.OKBtn);
    if (c.message) {
      EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
      EXPECT_TRUE(entry.isVisible());
      // All checks come before the first field is stored, so a refused OK leaves nothing half
      // changed.
      EXPECT_EQ(copy.SymbolId, "RES:1") << "the copy is untouched";
    } else {
      EXPECT_TRUE(messages.texts.empty());
      EXPECT_FALSE(entry.isVisible());
      EXPECT_EQ(copy.SymbolId, "res:1");
      // The entry's default was not touched in the dialog and comes through OK unchanged.
      EXPECT_EQ(copy.DefaultComponent, 2);
    }
  }
}

TEST_F(SupplierDatabaseDialogTest, TheEntryDialogsCancelAndCloseBoxAskOnlyAfterEdits)
{
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
    TBoMDatabaseItem copy;
    CopyDatabaseItem(*Db().Entries[0], copy);
    TDlgBoMComponent entry(copy, Db());
    entry.show();
    // Both arms of the conditional must have the same type. Click returns nothing but close
    // returns a bool, so that one is cast to void.
    auto cancel = [&] { byCloseBox ? void(entry.close()) : Click(entry.CancelBtn); };
    messages.texts.clear();
    cancel();
    EXPECT_FALSE(entry.isVisible()) << "nothing changed: it closes at once";
    EXPECT_TRUE(messages.texts.empty());

    // The same dialog is used again, and this time the typed name counts as an edit. No must keep
    // it open, and the second attempt asks again.
    entry.show();
    Type(entry.EditName, "Renamed");
    messages.answers = {mrNo};
    cancel();
    // This stops the test before the first text is read if no message came.
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Cancelling this window will lose any changes made to this "
                                 "component. Do you wish to continue?");
    EXPECT_TRUE(entry.isVisible()) << "No keeps the dialog";
    messages.answers = {mrYes};
    cancel();
    EXPECT_FALSE(entry.isVisible());
    EXPECT_EQ(copy.Name, "Resistor") << "the copy keeps its name";
  }
}

TEST_F(SupplierDatabaseDialogTest, TheSymbolIdButtonPicksAnIdForTheEntry)
{
  // The IDs come unsorted and in mixed case on purpose: the picker has to show them in upper case
  // and in order, as CAP:2, LED:3, RES:1. The source is shared by the whole program, so the
  // previous one is put back at the end.
  const TSymbolIdSource previous = SetSymbolIdSource(
      [] { return std::vector<std::string>{"res:1", "LED:3", "cap:2"}; });
  const struct
  {
    bool ok;
    const char* field; // after the picker closed
  } cases[] = {{true, "LED:3"}, {false, "RES:1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ok ? "OK" : "Cancel");
    TBoMDatabaseItem copy;
    CopyDatabaseItem(*Db().Entries[0], copy);
    TDlgBoMComponent entry(copy, Db());
    entry.show();
    EXPECT_EQ(entry.SBtn->text(), "...");
    EXPECT_EQ(entry.SBtn->toolTip(), "Select Symbol ID");
    QStringList rows;
    QString selected;
    // The click on the button waits until the picker is closed, so the picker is driven from a
    // timer that fires in its event loop. Capturing by reference works because the captured
    // variables outlive that click.
    QTimer::singleShot(0, [&] {
      auto* pick = qobject_cast<TDlgAfxSymbolID*>(QApplication::activeModalWidget());
      if (!pick) return;
      QListWidget& list = *pick->SymbolList;
      for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
      if (list.currentItem()) selected = list.currentItem()->text();
      // Row 1 is LED:3. It is selected in the Cancel case too, so the field keeping RES:1 there
      // shows that Cancel drops the choice.
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                        list.visualItemRect(list.item(1)).center());
      Click(c.ok ? pick->OKBtn : pick->CancelBtn);
    });
    Click(entry.SBtn);
    EXPECT_EQ(rows, (QStringList{"CAP:2", "LED:3", "RES:1"}));
    EXPECT_EQ(selected, "RES:1") << "the entry's ID is selected";
    EXPECT_EQ(entry.SEdit->text(), c.field);
    messages.texts.clear();
    Click(entry.OKBtn);
    EXPECT_TRUE(messages.texts.empty());
    // The picker fills in the field alone. The copy takes the ID from it when the entry dialog's
    // own OK is clicked.
    EXPECT_EQ(copy.SymbolId, c.field) << "the entry's OK takes the field";
  }
  SetSymbolIdSource(previous);
}

TEST_F(SupplierDatabaseDialogTest, TheComponentDialogRefusesEmptyFieldsAndItsCloseBoxAsks)
{
  TBoMDatabaseComponent component;
  TDlgBoMItem item(component);
  item.show();
  // Both fields are empty, yet a single message about the supplier appears. The stock code is
  // reported at the second OK, once the supplier is filled in, so OK stops at the first problem.
  Click(item.OKBtn);
  Type(item.SupplierEdit, "Halden");
  Click(item.OKBtn);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"No supplier was specified for this component",
                                                      "No stock code was specified for this component"}));
  EXPECT_TRUE(item.isVisible());
  messages.texts.clear();
  messages.answers = {mrNo};
  item.close();
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Closing this window will lose any changes "
                                                     "made to this component. Do you wish to "
                                                     "continue?"});
  EXPECT_TRUE(item.isVisible());
  messages.answers = {mrYes};
  item.close();
  EXPECT_FALSE(item.isVisible());
  // The typed "Halden" was in the field but never in the component, because a refused OK stores
  // nothing.
  EXPECT_EQ(component.Supplier, "") << "the edits were discarded";
}

TEST_F(SupplierDatabaseDialogTest, AFailedSaveKeepsTheOldFileAndTheDialogWithItsEdits)
{
  // Enough entries that the new file cannot fit under the limit.
  for (int i = 0; i < 200; ++i) {
    // These entries go straight into the database, so the dialog does not know of them. Without
    // the removal below, Close would see no edit and would not try to save.
    auto e = std::make_unique<TBoMDatabaseItem>();
    e->Name = "Part " + std::to_string(i);
    e->SymbolId = "P:" + std::to_string(i);
    AddDatabaseComponent(*e, Component("Halden", "H-0000000000000", 1));
    AddDatabaseItem(CurrentSupplierDatabase(), std::move(e));
  }
  ClickRow(dialog->List, 0);
  messages.answers = {mrYes};
  Click(dialog->BtnRemove); // the dialog now has an edit to save
  // The texts are cleared inside, so the question about the removal is not mistaken for the save's
  // message. The answer joins three facts: whether the dialog is open, the last message, and "
  // refreshed" if the bills of materials were rebuilt. The last must be missing.
  const std::string answer = RunWithFileSizeLimit(4096, [&] {
    messages.texts.clear();
    Click(dialog->CancelBtn);
    return (dialog->isVisible() ? std::string("open: ") : std::string("closed: ")) +
           (messages.texts.empty() ? std::string() : messages.texts.back()) +
           (refreshes ? " refreshed" : "");
  });
  EXPECT_EQ(answer, "open: Unable to save the component supplier database file '" + path +
                        "'. The disk may be full; the previous file has been kept.");
  // The old file must survive unchanged, and the listing below shows that no partial file was left
  // beside it.
  EXPECT_EQ(ReadFileBytes(path), oldBytes);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
            QStringList{QString::fromLatin1(SupplierDatabaseFileName)});
}

TEST_F(SupplierDatabaseDialogTest, ExportWritesADatabaseOrAReportByTheNamesExtension)
{
  const bool infoWas = PcbDefaults().InfoMessages;
  // The message about a successful export is checked with information messages switched on. The
  // setting is shared, so its old value is put back at the end.
  PcbDefaults().InfoMessages = true;
  // The mixed case of the extension shows that the format is chosen without regard to case.
  const std::string database = dir.filePath("copy.ZqD").toStdString();
  ExportSupplierDatabaseTo(database);
  EXPECT_EQ(ReadFileBytes(database), oldBytes) << "the same bytes as the database's own file";
  EXPECT_EQ(messages.texts.back(), "Component supplier database successfully exported");

  const std::string report = dir.filePath("report.TXT").toStdString();
  ExportSupplierDatabaseTo(report);
  const auto text = ReadFileBytes(report);
  // Only the first line is compared, because the next one holds the time of the report and differs
  // from run to run.
  const std::string head = "Tessarix 2.5 Component Supplier Database Report\r\n";
  EXPECT_EQ(std::string(text.begin(), text.begin() + std::ptrdiff_t(head.size())), head);

  const std::string other = dir.filePath("parts.dat").toStdString();
  // An unknown extension is refused before a file is created, so the path must still be free
  // afterwards.
  ExportSupplierDatabaseTo(other);
  EXPECT_EQ(messages.texts.back(), "Invalid file extension.\n\nTessarix can only export "
                                   "Component Supplier Database files using the extension "
                                   "'.ZQD'.");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(other)));
  PcbDefaults().InfoMessages = infoWas;
}

} // namespace
} // namespace tsx
