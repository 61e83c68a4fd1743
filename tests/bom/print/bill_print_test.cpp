// The bill of materials on a printer that records: each page headed by the title, the column
// titles and the rules, the list rows at the places worked out by hand, a long bill running on to
// further pages without an empty last one, and hidden columns left out.
#include "bom/print/bill_print.h"

#include "framework/print/print_platform.h"
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tsx {
namespace {

// 300 pixels per inch on a page 3400 pixels high; the canvas calls of each page kept apart.
class TPagePrinter : public TPrinterDocument
{
public:
  TCanvas& Canvas() override { return canvas; }
  TPoint Resolution() const override { return {300, 300}; }
  TPoint PrintableSize() const override { return {2400, 3400}; }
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

  TRecordingCanvas canvas{{2400, 3400}};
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

} // namespace
} // namespace tsx
