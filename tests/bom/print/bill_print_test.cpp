// The bill of materials on a printer that records: each page headed by the title, the column
// titles and the rules, the list rows at the places worked out by hand, a long bill running on to
// further pages without an empty last one, hidden columns left out, and a grid too wide for the
// page scaled down to its printable width.
#include "bom/print/bill_print.h"

#include "framework/print/print_platform.h"
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tsx {
namespace {

// 300 pixels per inch on a page 3400 pixels high; the canvas calls of each page kept apart. The
// default width is wide enough for the grid's default widths, so the places are the unscaled ones.
class TPagePrinter : public TPrinterDocument
{
public:
  explicit TPagePrinter(int width = 5000) : width_(width) {}
  TCanvas& Canvas() override { return canvas; }
  TPoint Resolution() const override { return {300, 300}; }
  TPoint PrintableSize() const override { return {width_, 3400}; }
  void NewPage() override { pageStarts.push_back(canvas.Calls().size()); }
  bool Printing() const override { return true; }
  void EndDoc() override {}
  void Abort() override {}
  std::string DeviceName() const override { return ""; }
  std::string PortName() const override { return ""; }

  // The texts of page p (from 0) with their places.
  std::vector<std::string> Texts(size_t p) const
  {
    const size_t from = p == 0 ? 0 : pageStarts[p - 1];
    const size_t to = p < pageStarts.size() ? pageStarts[p] : canvas.Calls().size();
    std::vector<std::string> texts;
    for (size_t i = from; i < to; ++i) {
      const TCanvasCall& c = canvas.Calls()[i];
      if (c.name == "TextOut")
        texts.push_back(std::to_string(c.args[0]) + "," + std::to_string(c.args[1]) + " " + c.text);
    }
    return texts;
  }

  int width_;
  TRecordingCanvas canvas{{width_, 3400}};
  std::vector<size_t> pageStarts;
};

// The grid's column widths in screen pixels.
constexpr std::array<int, BillColumnCount> Widths{250, 180, 180, 80, 80, 80, 350};

std::vector<TBillGridRow> Bill(int count)
{
  std::vector<TBillListItem> list;
  for (int i = 0; i < count; ++i)
    list.push_back({"Part " + std::to_string(1000 + i), "Halden", "S", "", 250, 2});
  return BillGridRows(list);
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(BillPrint, APageHoldsTheHeadTheRowsAndTheTotalAtTheirPlaces)
{
  TPagePrinter printer;
  EXPECT_EQ(PrintBillRows(printer, "Amp", Bill(2), AllColumnsShown, Widths), 1);
  EXPECT_TRUE(printer.pageStarts.empty());
  const auto texts = printer.Texts(0);
  // Lines of 38 pixels (Courier 9 points at 300 pixels per inch): the title, an empty line, the
  // titles, an empty line, the rows, an empty line, the total.
  EXPECT_EQ(texts.front(), "75,0 Bill of Materials (Amp)");
  EXPECT_TRUE(Has(texts, "75,76 Name"));
  EXPECT_TRUE(Has(texts, "1155,76 Supplier")); // 75 + 31 tenths + half an inch
  EXPECT_TRUE(Has(texts, "75,152 Part 1000"));
  EXPECT_TRUE(Has(texts, "75,190 Part 1001"));
  EXPECT_TRUE(Has(texts, "2775,266 Total (\xA3)")); // Quantity: 85 tenths in
  EXPECT_TRUE(Has(texts, "3075,266 10.00"));
  EXPECT_EQ(printer.canvas.Calls().front().state.font.name, "Courier");
  std::vector<int> rules;
  for (const TCanvasCall& c : printer.canvas.Calls())
    if (c.name == "LineTo") rules.push_back(c.args[0]);
  EXPECT_EQ(rules, (std::vector<int>{37, 1087, 1747, 2407, 2707, 3007, 3307, 4627}));
}

TEST(BillPrint, ALongBillRunsOnToFurtherPagesEachWithItsHead)
{
  TPagePrinter printer;
  // 89 lines a page; the head takes four, so 85 rows a page.
  EXPECT_EQ(PrintBillRows(printer, "Amp", Bill(200), AllColumnsShown, Widths), 3);
  ASSERT_EQ(printer.pageStarts.size(), 2u);
  for (size_t p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    const auto texts = printer.Texts(p);
    EXPECT_EQ(texts[0], "75,0 Bill of Materials (Amp)");
    EXPECT_TRUE(Has(texts, "75,76 Name"));
    EXPECT_TRUE(Has(texts, "75,152 Part " + std::to_string(1000 + 85 * p)));
  }
  EXPECT_TRUE(Has(printer.Texts(0), "75,3344 Part 1084"));
  EXPECT_TRUE(Has(printer.Texts(2), "75,1254 Part 1199"));
  EXPECT_TRUE(Has(printer.Texts(2), "3075,1330 1000.00"));
}

TEST(BillPrint, HiddenColumnsAreLeftOut)
{
  TPagePrinter printer;
  TShownColumns shown{true, false, false, false, false, true, false};
  PrintBillRows(printer, "Amp", Bill(1), shown, Widths);
  const auto texts = printer.Texts(0);
  EXPECT_TRUE(Has(texts, "1155,76 Total"));
  EXPECT_FALSE(Has(texts, "1155,76 Supplier"));
  EXPECT_TRUE(Has(texts, "1155,152 5.00"));
}

// A4 portrait at 300 pixels per inch, less the margins: the grid's default widths ask for more
// than 15 inches, so every place is scaled down to the printable width, keeping the columns' order.
TEST(BillPrint, WideColumnsAreScaledDownToThePrintableWidth)
{
  constexpr int A4Width = 2400;
  const auto bill = Bill(3);
  struct Case
  {
    const char* name;
    TShownColumns shown;
  };
  for (const Case& k : {Case{"all", AllColumnsShown},
                        Case{"no supplier", {true, false, true, true, true, true, true}}}) {
    SCOPED_TRACE(k.name);
    TPagePrinter printer(A4Width);
    EXPECT_EQ(PrintBillRows(printer, "Amp", bill, k.shown, Widths), 1);
    std::vector<int> rules;
    // Per line (by its top): the texts' left edges in the order they were printed.
    std::map<int, std::vector<std::pair<int, std::string>>> lines;
    for (const TCanvasCall& c : printer.canvas.Calls()) {
      if (c.name == "LineTo") rules.push_back(c.args[0]);
      if (c.name == "TextOut") lines[c.args[1]].push_back({c.args[0], c.text});
    }
    for (int r : rules) {
      EXPECT_GE(r, 0);
      EXPECT_LT(r, A4Width);
    }
    EXPECT_TRUE(std::is_sorted(rules.begin(), rules.end()));
    EXPECT_EQ(std::adjacent_find(rules.begin(), rules.end()), rules.end()) << "two rules at one place";
    // The titles' line and every row's line show the shown columns' texts, in column order, each
    // starting inside the page and right of its column's rule.
    const std::vector<int> tops{76, 152, 190, 228, 304};
    ASSERT_EQ(bill.size(), 5u); // titles, three rows, total
    for (size_t l = 0; l < tops.size(); ++l) {
      SCOPED_TRACE(tops[l]);
      const auto& texts = lines[tops[l]];
      std::vector<std::string> want;
      std::vector<int> columnRules;
      size_t shownIndex = 0;
      for (int c = 0; c < BillColumnCount; ++c) {
        if (!k.shown[size_t(c)]) continue;
        if (!bill[l][size_t(c)].empty()) {
          want.push_back(bill[l][size_t(c)]);
          columnRules.push_back(rules[shownIndex]);
        }
        ++shownIndex;
      }
      ASSERT_EQ(texts.size(), want.size());
      for (size_t t = 0; t < texts.size(); ++t) {
        SCOPED_TRACE(want[t]);
        EXPECT_EQ(texts[t].second, want[t]);
        EXPECT_LT(texts[t].first, A4Width);
        EXPECT_GT(texts[t].first, columnRules[t]);
        if (t > 0) {
          EXPECT_GT(texts[t].first, texts[t - 1].first);
        }
      }
    }
  }
}

// Columns that fit keep their places: a narrow grid on the A4 page prints as on a wide one.
TEST(BillPrint, ColumnsThatFitKeepTheirPlaces)
{
  constexpr std::array<int, BillColumnCount> narrow{120, 80, 80, 80, 80, 80, 40};
  TPagePrinter a4(2400), wide;
  PrintBillRows(a4, "Amp", Bill(2), AllColumnsShown, narrow);
  PrintBillRows(wide, "Amp", Bill(2), AllColumnsShown, narrow);
  EXPECT_EQ(a4.Texts(0), wide.Texts(0));
  EXPECT_TRUE(Has(a4.Texts(0), "675,76 Supplier")); // 75 + 15 tenths + half an inch
}

} // namespace
} // namespace tsx
