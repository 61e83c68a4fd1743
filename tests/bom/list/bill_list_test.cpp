// The bill of materials of small circuits against rows worked out by hand: grouping, quantities,
// prices from the database and the symbols' own, the board row, the total row, and amounts that
// keep every digit.
#include "bom/list/bill_list.h"

#include "../../pcb/circuit/symbol_fixture.h"
#include "bom/database/bom_database.h"
#include "drawing/groups/group_obj.h"
#include "pcb/copper/board_outline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Sets up a one-page document and a three-entry component database for each fixture test, places
// symbols, groups or a board on the page, and compares the rows that CollectBillList makes from
// the two. SetUp fills the database first, and Bill then reads whatever a test has put on the
// page. The last two tests need no document: they hand amounts and ready-made items straight to
// MoneyText and BillGridRows. Costs are whole hundredths throughout, so 3 stands for 0.03.
constexpr int32_t UnitsPerMm = 36;

class BillList : public testing::Test, TSymbolTest
{
protected:
  void SetUp() override
  {
    RegisterBoMDatabaseClasses();
    doc.reset(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    // Halden is both the first and the cheaper component, and the tests expect it for a symbol
    // that names no component of its own.
    AddEntry("RES:4", {{"Halden", "HC-R4", 3}, {"Brackwell", "B-77", 5}});
    // An entry without components is a case of its own: its note differs from the one for an ID
    // with no entry at all.
    AddEntry("CAP:2", {});
    AddEntry(BoardSymbolId, {{"Halden", "PCB", 2}});
  }
  void TearDown() override
  {
    // The document goes first, so that anything its destruction defers is still freed by the call
    // after it.
    doc.reset();
    FreeDeferredReleases();
  }

  struct TComponent
  {
    const char* supplier;
    const char* stock;
    int32_t cost;
  };
  void AddEntry(const std::string& id, const std::vector<TComponent>& components)
  {
    auto item = std::make_unique<TBoMDatabaseItem>();
    item->SymbolId = id;
    for (const TComponent& c : components) {
      auto made = std::make_unique<TBoMDatabaseComponent>();
      made->Supplier = c.supplier;
      made->StockCode = c.stock;
      made->UnitCost = c.cost;
      // The note is derived from the stock code, so a row's notes show which component it was
      // filled from.
      made->Notes = std::string("note ") + c.stock;
      item->Components.push_back(std::move(made));
    }
    db.Entries.push_back(std::move(item));
  }

  // A symbol of that name, ID and mode with a value label, made for a page or a group.
  std::unique_ptr<TAfxSymbolObj> Symbol(const std::string& name, const std::string& id,
                                        uint8_t mode, const std::string& value)
  {
    auto s = MakeSymbol({0, 0, 100, 100});
    s->Name = name;
    s->SymbolId = id;
    s->BomMode = mode;
    // Without a value the symbol gets no label, and its row is then named by the symbol name
    // alone: "Diode", but "10K Resistor" with a value.
    if (!value.empty()) {
      s->Labels.push_back(AddText(*doc, value, {0, 200}));
      // The slot holds an index into Labels. Zero is right only while the label just added is the
      // symbol's first.
      s->LabelSlots[size_t(ValueSlot)] = 0;
    }
    return s;
  }
  TAfxSymbolObj* AddSymbol(const std::string& name, const std::string& id, uint8_t mode,
                           const std::string& value = "")
  {
    // The page takes over ownership, so the pointer returned is only for changing the symbol
    // afterwards and must not be used once the document is reset.
    return static_cast<TAfxSymbolObj*>(
        doc->AddObjectToPage(doc->FirstPage(), Symbol(name, id, mode, value)));
  }

  // Collects afresh on each call, so a test can change a symbol and compare the bill before and
  // after.
  std::vector<TBillListItem> Bill() { return CollectBillList(*doc, db); }

  std::unique_ptr<TAfxDocument> doc;
  TBoMDatabase db;
};

void ExpectRow(const TBillListItem& row, const std::string& name, const std::string& supplier,
               const std::string& stock, int32_t cost, int32_t quantity, const std::string& notes)
{
  SCOPED_TRACE(name);
  EXPECT_EQ(row.Name, name);
  EXPECT_EQ(row.Supplier, supplier);
  EXPECT_EQ(row.StockCode, stock);
  EXPECT_EQ(row.UnitCost, cost);
  EXPECT_EQ(row.Quantity, quantity);
  EXPECT_EQ(row.Notes, notes);
}

TEST_F(BillList, EqualComponentsShareARowAndAnotherChosenComponentSplitsIt)
{
  // The leading "::" and the lower case must not matter: this symbol has to find the same entry as
  // the next two and share their row.
  AddSymbol("Resistor", "::res:4", 3, "10K");
  AddSymbol("Resistor", "RES:4", 3, "10K");
  TAfxSymbolObj* third = AddSymbol("Resistor", "RES:4", 3, "10K");
  auto bill = Bill();
  ASSERT_EQ(bill.size(), 1u);
  ExpectRow(bill[0], "10K Resistor", "Halden", "HC-R4", 3, 3, "note HC-R4");

  // The choice is written as supplier, colon, stock code, and it matches "Brackwell" despite the
  // capitals. The row of three then splits into two at 3 and one at 5.
  third->DatabaseItem = "BRACKWELL:B-77";
  bill = Bill();
  ASSERT_EQ(bill.size(), 2u);
  ExpectRow(bill[0], "10K Resistor", "Halden", "HC-R4", 3, 2, "note HC-R4");
  ExpectRow(bill[1], "10K Resistor", "Brackwell", "B-77", 5, 1, "note B-77");
}

TEST_F(BillList, CustomPricesMissingEntriesAndModesThatAreNotListed)
{
  // In mode 6 the supplier, stock code, notes and cost come from the symbol itself, so the empty
  // ID brings no note about the database.
  TAfxSymbolObj* custom = AddSymbol("Switch", "", 6);
  custom->Supplier = "Own";
  custom->StockCode = "S1";
  custom->Notes = "spare";
  custom->UnitCost = 1000000; // 10000.00
  AddSymbol("Diode", "DIO:1N4001", 3);
  AddSymbol("Capacitor", "CAP:2", 7, "100n");
  // These four modes give no row although RES:4 has components, which leaves four rows from the
  // eight symbols.
  for (uint8_t mode : {0, 1, 4, 5})
    AddSymbol("Hidden", "RES:4", mode);
  // Mode 2 lists a symbol even without name or ID, under a placeholder name.
  AddSymbol("", "", 2);
  const auto bill = Bill();
  ASSERT_EQ(bill.size(), 4u);
  // Sorted by name without regard to case: "(Unamed...", "100n...", "Diode", "Switch".
  ExpectRow(bill[0], "(Unamed Symbol)", "", "", 0, 1, "");
  ExpectRow(bill[1], "100n Capacitor", "(N/A)", "(N/A)", 0, 1,
            "(No components for symbol ID 'CAP:2')");
  ExpectRow(bill[2], "Diode", "(N/A)", "(N/A)", 0, 1, "(Symbol ID 'DIO:1N4001' not in database)");
  ExpectRow(bill[3], "Switch", "Own", "S1", 1000000, 1, "spare");
}

TEST_F(BillList, SymbolsInsideNestedGroupsAreCounted)
{
  auto inner = std::make_unique<TAfxGroupObj>();
  inner->CreateRect({0, 0, 100, 100});
  inner->Initialize();
  // One resistor lies two groups deep and the other one deep. They are equal, so a walk that
  // enters groups within groups must give one row with quantity 2.
  inner->AppendChild(Symbol("Resistor", "RES:4", 3, ""));
  auto outer = std::make_unique<TAfxGroupObj>();
  outer->CreateRect({0, 0, 100, 100});
  outer->Initialize();
  outer->AppendChild(std::move(inner));
  outer->AppendChild(Symbol("Resistor", "RES:4", 3, ""));
  doc->AddObjectToPage(doc->FirstPage(), std::move(outer));
  const auto bill = Bill();
  ASSERT_EQ(bill.size(), 1u);
  EXPECT_EQ(bill[0].Quantity, 2);
}

TEST_F(BillList, ABoardIsPricedPerWholeSquareCentimetre)
{
  // 100 mm by 80 mm at 0.02 the square centimetre: 80 square centimetres, 1.60.
  doc->AddObjectToPage(doc->FirstPage(),
                       CreateVazarAdiro({0, 0, 100 * UnitsPerMm, 80 * UnitsPerMm}));
  const auto bill = Bill();
  ASSERT_EQ(bill.size(), 1u);
  EXPECT_EQ(bill[0].UnitCost, 160);
  EXPECT_EQ(bill[0].Supplier, "Halden");
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the name open.
  EXPECT_EQ(bill[0].Name.rfind("Board (", 0), 0u) << bill[0].Name;
}

TEST(BillMoney, AmountsKeepEveryDigit)
{
  const struct
  {
    // Needs 64 bits: the last case, 6000000000, is beyond the range of int32_t.
    int64_t hundredths;
    const char* text;
  } cases[] = {{0, "0.00"},
               {5, "0.05"},
               {1250, "12.50"},
               {100000, "1000.00"},
               {1000000, "10000.00"},
               {-5, "-0.05"},
               {6000000000, "60000000.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The case -5 guards the sign: -5 / 100 is 0 in integers, so the minus would be lost if it
    // came from the whole part.
    EXPECT_EQ(MoneyText(c.hundredths), c.text);
  }
}

TEST(BillGrid, RowsHoldTheTitlesTheListAndTheTotalWithoutWrapping)
{
  EXPECT_EQ(BillGridRows({}),
            (std::vector<TBillGridRow>{
                {"Name", "Supplier", "Stock Code", "Unit Cost", "Quantity", "Total", "Notes"},
                {"", "", "", "", "Total (\xA3)", "0.00", ""}}))
      << "a circuit without listed components";
  // Items hold the notes before the cost, while grid rows hold them last. The cost fits 32 bits,
  // but 3 times 2000000000 does not, so the product must be worked out in 64.
  TBillListItem big{"Relay", "Own", "R1", "", 2000000000, 3};
  TBillListItem small{"LED", "Own", "L1", "red", 6, 2};
  const auto rows = BillGridRows({big, small});
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], (TBillGridRow{"Relay", "Own", "R1", "20000000.00", "3", "60000000.00", ""}));
  EXPECT_EQ(rows[2], (TBillGridRow{"LED", "Own", "L1", "0.06", "2", "0.12", "red"}));
  // 6000000000 + 2 * 6 = 6000000012 hundredths, so the small amount must survive beside the large
  // one.
  EXPECT_EQ(rows[3], (TBillGridRow{"", "", "", "", "Total (\xA3)", "60000000.12", ""}));
}

} // namespace
} // namespace tsx
