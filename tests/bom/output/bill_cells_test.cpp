// The bill of materials as spreadsheet text, against text worked out by hand for a small bill
// whose names hold commas and quotes: the copy and the four export formats, read back with a
// spreadsheet's rules so that every row keeps its seven columns; the cell references with hidden
// columns; the column checks; the currency texts.
#include "bom/output/bill_cells.h"

#include "bill_text_parse.h"
#include "bom/output/bom_options.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tsx {
namespace {

// Takes a bill of two items, the second with commas and quotes in its texts, through the CSV and
// clipboard writers and compares the result byte for byte. ParseDelimited then reads the text
// back, so that a mistake in quoting shows up as a wrong field or field count. Single cells are
// checked through BoMCellText, where rows and columns count from 1. The currency and settings
// tests at the end depend on the shared BoMOptions(), which their fixture resets after each test.
std::vector<TBillGridRow> SmallBill()
{
  std::vector<TBillListItem> list(2);
  list[0] = {"R 10k", "Halden", "HC-1", "", 5, 3};
  list[1] = {"Cap, 2\"", "Ba\"r", "C,2", "big", 1000000, 2};
  return BillGridRows(list);
}

TEST(BillCells, EachFormatWritesTheHandWorkedCsv)
{
  // The title and the empty line take sheet rows 1 and 2 and the column titles row 3, so the first
  // item is on row 4. That is where D4*E4 comes from.
  const std::string head = "\"Bill of Materials (Amp, \"\"B\"\")\"\r\n\r\n";
  struct TCase
  {
    int format;
    std::string body;
  } cases[] = {
      {efTextOnly,
       "\"Name\",\"Supplier\",\"Stock Code\",\"Unit Cost\",\"Quantity\",\"Total\",\"Notes\"\r\n"
       "\"R 10k\",\"Halden\",\"HC-1\",\"0.05\",\"3\",\"0.15\",\"\"\r\n"
       "\"Cap, 2\"\"\",\"Ba\"\"r\",\"C,2\",\"10000.00\",\"2\",\"20000.00\",\"big\"\r\n"
       "\"\",\"\",\"\",\"\",\"Total (\xA3)\",\"20000.15\",\"\"\r\n"},
      {efExcel,
       "\"Name\",\"Supplier\",\"Stock Code\",\"Unit Cost\",\"Quantity\",\"Total\",\"Notes\"\r\n"
       "\"R 10k\",\"Halden\",\"HC-1\",\"0.05\",\"3\",\"=D4*E4\",\"\"\r\n"
       "\"Cap, 2\"\"\",\"Ba\"\"r\",\"C,2\",\"10000.00\",\"2\",\"=D5*E5\",\"big\"\r\n"
       "\"\",\"\",\"\",\"\",\"Total (\xA3)\",\"=SUM(F4:F5)\",\"\"\r\n"},
      {efWorks,
       "\"Name\",\"Supplier\",\"Stock Code\",\"Unit Cost\",\"Quantity\",\"Total\",\"Notes\"\r\n"
       "\"R 10k\",\"Halden\",\"HC-1\",\"0.05\",\"3\",\"0.15\",\"\"\r\n"
       "\"Cap, 2\"\"\",\"Ba\"\"r\",\"C,2\",\"10000.00\",\"2\",\"20000.00\",\"big\"\r\n"
       "\"\",\"\",\"\",\"\",\"Total (\xA3)\",\"20000.15\",\"\"\r\n"},
      {efLotus,
       "\"'Name\",\"'Supplier\",\"'Stock Code\",\"Unit Cost\",\"Quantity\",\"Total\",\"'Notes\"\r\n"
       "\"'R 10k\",\"'Halden\",\"'HC-1\",\"0.05\",\"3\",=D4*E4,\"'\"\r\n"
       "\"'Cap, 2\"\"\",\"'Ba\"\"r\",\"'C,2\",\"10000.00\",\"2\",=D5*E5,\"'big\"\r\n"
       "\"'\",\"'\",\"'\",\"\",\"Total (\xA3)\",@SUM(F5..F4),\"'\"\r\n"},
  };
  // Text only and Works hold worked-out amounts, such as 5 * 3 = 0.15, while Excel and Lotus hold
  // formulas.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.format);
    const std::string csv = BillCsvText("Amp, \"B\"", SmallBill(), AllColumnsShown, c.format);
    EXPECT_EQ(csv, head + c.body);
    const auto table = ParseDelimited(csv, ',');
    ASSERT_TRUE(table);
    // Title, empty line, column titles, two items and the total.
    ASSERT_EQ(table->size(), 6u);
    EXPECT_EQ((*table)[0], std::vector<std::string>{"Bill of Materials (Amp, \"B\")"});
    for (size_t r = 2; r < 6; ++r)
      EXPECT_EQ((*table)[r].size(), 7u) << "row " << r;
    // The apostrophe that marks text for Lotus lies inside the quotes, so it stays part of the
    // field when read back.
    const std::string name = c.format == efLotus ? "'Cap, 2\"" : "Cap, 2\"";
    EXPECT_EQ((*table)[4][0], name);
    EXPECT_EQ((*table)[4][3], "10000.00");
  }
}

TEST(BillCells, CopyIsTabSeparatedAndEveryLineKeepsItsEnd)
{
  const std::string text = BillClipboardText("Amp", SmallBill(), AllColumnsShown, efExcel);
  // The title is written without quotes here, unlike in the CSV, but it still takes two lines with
  // the empty one, so the formulas name the same rows.
  EXPECT_EQ(text,
            "Bill of Materials (Amp)\r\n\r\n"
            "\"Name\"\t\"Supplier\"\t\"Stock Code\"\t\"Unit Cost\"\t\"Quantity\"\t\"Total\"\t"
            "\"Notes\"\r\n"
            "\"R 10k\"\t\"Halden\"\t\"HC-1\"\t\"0.05\"\t\"3\"\t\"=D4*E4\"\t\"\"\r\n"
            "\"Cap, 2\"\"\"\t\"Ba\"\"r\"\t\"C,2\"\t\"10000.00\"\t\"2\"\t\"=D5*E5\"\t\"big\"\r\n"
            "\"\"\t\"\"\t\"\"\t\"\"\t\"Total (\xA3)\"\t\"=SUM(F4:F5)\"\t\"\"\r\n");
  const auto table = ParseDelimited(text, '\t');
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[4], (std::vector<std::string>{"Cap, 2\"", "Ba\"r", "C,2", "10000.00", "2",
                                                   "=D5*E5", "big"}));
}

TEST(BillCells, LongRowsAreWrittenWholeWithTheirLineEnds)
{
  std::vector<TBillListItem> list(1);
  // Doubling makes 122 characters of the sixty quotes and 162 of the eighty, each with its
  // enclosing pair, so this one line runs to more than 300 characters.
  list[0] = {
      std::string(60, '"'), std::string(40, ','), std::string(20, 'S'), std::string(80, '"'), 1, 1};
  const std::string text = BillClipboardText("T", BillGridRows(list), AllColumnsShown, efTextOnly);
  const auto table = ParseDelimited(text, '\t');
  ASSERT_TRUE(table);
  ASSERT_EQ(table->size(), 5u);
  EXPECT_EQ((*table)[3][0], std::string(60, '"'));
  EXPECT_EQ((*table)[3][6], std::string(80, '"'));
}

TEST(BillCells, ReferencesCountOnlyTheShownColumns)
{
  // Name, Unit Cost, Quantity and Total shown.
  const TShownColumns shown{true, false, false, true, true, true, false};
  // With Supplier and Stock Code hidden, Unit Cost moves from D to B, Quantity from E to C and
  // Total from F to D.
  const std::vector<TBillGridRow> rows = SmallBill();
  // Row 4 of the bill is its total, after the titles and two items. The sheet has two more lines
  // above, so bill rows 2 and 3 are sheet rows 4 and 5.
  EXPECT_EQ(BoMCellText(rows, shown, TotalColumn, 4, efExcel), "\"=SUM(D4:D5)\"");
  EXPECT_EQ(BoMCellText(rows, shown, TotalColumn, 2, efExcel), "\"=B4*C4\"");
  const std::string csv = BillCsvText("T", rows, shown, efExcel);
  const auto table = ParseDelimited(csv, ',');
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[3], (std::vector<std::string>{"R 10k", "0.05", "3", "=B4*C4"}));
}

TEST(BillCells, ABillWithoutRowsHasNoFormulaInAnyFormat)
{
  const std::vector<TBillGridRow> rows = BillGridRows({});
  for (int format : {efTextOnly, efExcel, efWorks, efLotus}) {
    SCOPED_TRACE(format);
    // Without items the total is row 2, straight below the titles. There is no range to sum, so a
    // plain amount is expected even where formulas are normally written.
    EXPECT_EQ(BoMCellText(rows, AllColumnsShown, TotalColumn, 2, format), "\"0.00\"");
  }
}

TEST(BillCells, ColumnChecks)
{
  // Empty braces set every flag to false, so no column is shown.
  TShownColumns none{};
  EXPECT_EQ(NoColumnsText(none, "copy"), "No columns were selected to copy");
  EXPECT_EQ(NoColumnsText(AllColumnsShown, "copy"), "");
  TShownColumns noQuantity = AllColumnsShown;
  // The column constants count from 1 and the array from 0.
  noQuantity[QuantityColumn - 1] = false;
  EXPECT_TRUE(FormulaeNeedTextOnly(noQuantity, efExcel));
  // Works is held to the same check, although its cells above hold plain amounts.
  EXPECT_TRUE(FormulaeNeedTextOnly(noQuantity, efWorks));
  EXPECT_FALSE(FormulaeNeedTextOnly(noQuantity, efTextOnly));
  EXPECT_FALSE(FormulaeNeedTextOnly(AllColumnsShown, efLotus));
  EXPECT_EQ(TextOnlyQuestion("export"),
            "Insufficient fields to export formulae. Do you wish to export as text only?");
}

class BoMOptionsTest : public testing::Test
{
protected:
  void TearDown() override { BoMOptions() = {}; }
};

TEST_F(BoMOptionsTest, CostTextsKeepEveryDigitAndReadBack)
{
  struct TCase
  {
    int currency;
    int32_t cost;
    std::string text;
  } cases[] = {
      {5, 1250, "\xA3 0012.50"},
      {6, 1250, "0012.50 DM"},
      {0, 0, "$ 0000.00"},
      {5, 1000000, "\xA3 10000.00"},
      {10, 99999999, "IR\xA3 999999.99"},
      {15, 7, "L. 0000.07"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Both conversions below depend on the currency in force, so it must be set before either is
    // called.
    BoMOptions().CurrencyFormat = c.currency;
    // The whole part is padded to four digits but never cut: 1250 gives 0012.50 and 1000000 gives
    // 10000.00.
    EXPECT_EQ(CostToText(c.cost), c.text);
    EXPECT_EQ(TextToCost(c.text), c.cost);
  }
  BoMOptions().CurrencyFormat = 5;
  EXPECT_EQ(CostEditMask(), "\xA3 9999.99;1;_");
  EXPECT_EQ(TotalCaption(), "Total (\xA3)");
  BoMOptions().CurrencyFormat = 6;
  EXPECT_EQ(CostEditMask(), "9999.99 DM;1;_");
  EXPECT_EQ(TotalCaption(), "Total (DM)");
  BoMOptions().CurrencyFormat = 5;
  // The stray letter spoils only the whole part, which then counts as nothing, while the 50
  // hundredths are still read.
  EXPECT_EQ(TextToCost("\xA3 00x2.50"), 50);
}

TEST_F(BoMOptionsTest, TheSettingsRoundTripAndOutOfRangeReadsAsDefault)
{
  QTemporaryDir dir;
  TIniFile ini(dir.filePath("CONFIG.INI").toStdString());
  // The file does not exist yet, so both values are the defaults.
  EXPECT_EQ(ReadBoMOptions(ini), (TBoMOptions{0, 5}));
  ASSERT_TRUE(WriteBoMOptions(ini, {3, 17}));
  // A second TIniFile on the same path shows that the values are in the file and not just in the
  // first object.
  EXPECT_EQ(ReadBoMOptions(TIniFile(ini.FileName())), (TBoMOptions{3, 17}));
  // The formats run from 0 to 3, so 4 is one too many, and -1 lies below the currencies. Each must
  // fall back to its default.
  ini.WriteInteger("BoM", "ExportFormat", 4);
  ini.WriteInteger("BoM", "CurrencyFormat", -1);
  EXPECT_EQ(ReadBoMOptions(ini), (TBoMOptions{0, 5}));
}

} // namespace
} // namespace tsx
