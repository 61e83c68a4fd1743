/*
 * Prints a bill as ruled columns, repeating title and column titles on each page. PrintBillRows
 * feeds rows to a TBillPrinter, which works out the column positions once and then moves down the
 * page line by line. A full page only marks a heading as due; the next row with a shown column
 * opens the new page and draws it. A page is therefore never begun without something to print on
 * it.
 */
#include "bom/print/bill_print.h"

#include "framework/app/framework_strings.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

namespace {

// Keeps references to its arguments, the title row included, so it must not outlive the call that
// made it.
class TBillPrinter
{
public:
  TBillPrinter(TPrinterDocument& printer, const std::string& title, const TShownColumns& shown,
               const std::array<int, BillColumnCount>& widths, const TBillGridRow& titles)
      : printer_(printer), canvas_(printer.Canvas()), title_(title), shown_(shown), widths_(widths),
        titles_(titles), ppi_(printer.Resolution().x), pageHeight_(printer.PrintableSize().y)
  {
    PlaceColumns(printer.PrintableSize().x);
    TFont font;
    font.name = "Courier";
    // 9 points in printer pixels, 75 at 600 dpi; by the Windows convention the minus sign asks for
    // character height rather than cell height.
    font.height = -MulDiv(9, printer.Resolution().y, 72);
    font.color = 0;
    canvas_.SetFont(font);
    canvas_.SetBrushStyle(bsClear);
    canvas_.SetBkMode(bkTransparent);
    canvas_.SetPenColor(0);
    // Measured after the font is set, since it depends on it. At least 1, so that each line moves
    // down the page.
    lineHeight_ = std::max(1, canvas_.TextHeight("W"));
    SetPrintStatusText(FrameworkString(fsPage) + "1");
  }

  void Row(const TBillGridRow& row)
  {
    for (int c = 0; c < BillColumnCount; ++c) {
      if (!shown_[size_t(c)]) continue;
      // Tested inside the loop, after the hidden columns are skipped: with no column shown, no
      // heading is drawn and the page count stays 0. The heading moves y_, so it must come before
      // the text.
      if (headDue_) Head();
      const std::string& text = row[size_t(c)];
      if (!text.empty()) canvas_.TextOut(textX_[size_t(c)], y_, text);
    }
    EndLine();
  }

  void EndLine()
  {
    y_ += lineHeight_;
    // Turns the page when another whole line would not fit. With a height of 1000 and lines of
    // 100, lines start at 0 to 900, ten in all.
    if (y_ > pageHeight_ - lineHeight_) {
      y_ = 0;
      ++page_;
      headDue_ = true;
      SetPrintStatusText(FrameworkString(fsPage) + std::to_string(page_));
    }
  }

  // Counts headings drawn, not page_, which already moves on when a page fills up.
  int Pages() const { return heads_; }

private:
  void Head()
  {
    headDue_ = false;
    ++heads_;
    // The first heading goes on the page that is already open.
    if (page_ != 1) printer_.NewPage();
    canvas_.TextOut(ppi_ / 4, y_, "Bill of Materials (" + title_ + ")");
    EndLine();
    EndLine();
    for (int c = 0; c < BillColumnCount; ++c) {
      if (!shown_[size_t(c)]) continue;
      // The rules run to the bottom of the page at once, before its rows are known, so a short
      // last page is ruled in full too.
      canvas_.MoveTo(ruleX_[size_t(c)], y_);
      canvas_.LineTo(ruleX_[size_t(c)], pageHeight_);
      canvas_.TextOut(textX_[size_t(c)], y_, titles_[size_t(c)]);
    }
    canvas_.MoveTo(lastRuleX_, y_);
    canvas_.LineTo(lastRuleX_, pageHeight_);
    EndLine();
    EndLine();
  }

  // Each shown column's text start and rule in printer pixels. The grid's widths are screen
  // pixels taken as eighths of a tenth of an inch, so wide grids would run off the page: when the
  // last rule falls outside the printable width, the distances from the left margins are scaled
  // down so that it falls inside; the margins stay.
  void PlaceColumns(int pageWidth)
  {
    int x = 0;
    bool first = true;
    for (int c = 0; c < BillColumnCount; ++c) {
      if (!shown_[size_t(c)]) continue;
      // A width of 250 counts as 250 / 8 = 31 tenths of an inch, so at 600 dpi the second column
      // starts from 1860: its text at 2160 and its rule at 2100, before the margins.
      textX_[size_t(c)] = MulDiv(x, ppi_, 10) + (first ? 0 : ppi_ / 2);
      ruleX_[size_t(c)] = MulDiv(x, ppi_, 10) + (first ? 0 : MulDiv(ppi_, 2, 5));
      first = false;
      x += widths_[size_t(c)] / 8;
    }
    lastRuleX_ = MulDiv(x, ppi_, 10) + ppi_ / 2;
    // Leaves out the rule's left margin and one pixel. On a page 4800 wide at 600 dpi the room is
    // 4724, and the last rule, scaled to that, lands at 4724 + 75 = 4799, the last pixel.
    const int room = pageWidth - 1 - ppi_ / 8;
    const bool scale = room > 0 && lastRuleX_ > room;
    const auto fit = [&](int v) { return scale ? MulDiv(v, room, lastRuleX_) : v; };
    for (int c = 0; c < BillColumnCount; ++c) {
      textX_[size_t(c)] = ppi_ / 4 + fit(textX_[size_t(c)]);
      ruleX_[size_t(c)] = ppi_ / 8 + fit(ruleX_[size_t(c)]);
    }
    // Must come last, because fit divides by the unscaled lastRuleX_.
    lastRuleX_ = ppi_ / 8 + fit(lastRuleX_);
  }

  TPrinterDocument& printer_;
  TCanvas& canvas_;
  const std::string& title_;
  const TShownColumns& shown_;
  const std::array<int, BillColumnCount>& widths_;
  const TBillGridRow& titles_;
  int ppi_, pageHeight_, lineHeight_ = 1;
  std::array<int, BillColumnCount> textX_{}, ruleX_{};
  int lastRuleX_ = 0;
  int y_ = 0, page_ = 1, heads_ = 0;
  bool headDue_ = true;
};

} // namespace

int PrintBillRows(TPrinterDocument& printer, const std::string& title,
                  const std::vector<TBillGridRow>& rows, const TShownColumns& shown,
                  const std::array<int, BillColumnCount>& widths)
{
  if (rows.empty()) return 0;
  // The first row holds the column titles, which are printed by the headings and not as a row.
  TBillPrinter p(printer, title, shown, widths, rows.front());
  size_t r = 1;
  // An empty first cell marks the total row, whose texts stand further right.
  for (; r < rows.size() && !rows[r][0].empty(); ++r)
    p.Row(rows[r]);
  // Leaves an empty line before the total. If that fills the page, the total goes on a new one
  // under its own heading.
  p.EndLine();
  if (r < rows.size()) {
    p.Row(rows[r]);
    p.EndLine();
  }
  return p.Pages();
}

} // namespace tsx
