#include "bom/print/bill_print.h"

#include "framework/app/framework_strings.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

namespace {

class TBillPrinter
{
public:
  TBillPrinter(TPrinterDocument& printer, const std::string& title, const TShownColumns& shown,
               const std::array<int, BillColumnCount>& widths, const TBillGridRow& titles)
      : printer_(printer), canvas_(printer.Canvas()), title_(title), shown_(shown), widths_(widths),
        titles_(titles), ppi_(printer.Resolution().x), pageHeight_(printer.PrintableSize().y)
  {
    TFont font;
    font.name = "Courier";
    font.height = -MulDiv(9, printer.Resolution().y, 72);
    font.color = 0;
    canvas_.SetFont(font);
    canvas_.SetBrushStyle(bsClear);
    canvas_.SetBkMode(bkTransparent);
    canvas_.SetPenColor(0);
    lineHeight_ = std::max(1, canvas_.TextHeight("W"));
    SetPrintStatusText(FrameworkString(fsPage) + "1");
  }

  void Row(const TBillGridRow& row)
  {
    int x = 0;
    bool first = true;
    for (int c = 0; c < BillColumnCount; ++c) {
      if (!shown_[size_t(c)]) continue;
      if (headDue_) Head();
      const std::string& text = row[size_t(c)];
      if (!text.empty())
        canvas_.TextOut(ppi_ / 4 + MulDiv(x, ppi_, 10) + (first ? 0 : ppi_ / 2), y_, text);
      first = false;
      x += widths_[size_t(c)] / 8;
    }
    EndLine();
  }

  void EndLine()
  {
    y_ += lineHeight_;
    if (y_ > pageHeight_ - lineHeight_) {
      y_ = 0;
      ++page_;
      headDue_ = true;
      SetPrintStatusText(FrameworkString(fsPage) + std::to_string(page_));
    }
  }

  int Pages() const { return heads_; }

private:
  void Head()
  {
    headDue_ = false;
    ++heads_;
    if (page_ != 1) printer_.NewPage();
    canvas_.TextOut(ppi_ / 4, y_, "Bill of Materials (" + title_ + ")");
    EndLine();
    EndLine();
    int x = 0;
    bool first = true;
    for (int c = 0; c < BillColumnCount; ++c) {
      if (!shown_[size_t(c)]) continue;
      const int rule = ppi_ / 8 + MulDiv(x, ppi_, 10) + (first ? 0 : MulDiv(ppi_, 2, 5));
      canvas_.MoveTo(rule, y_);
      canvas_.LineTo(rule, pageHeight_);
      canvas_.TextOut(ppi_ / 4 + MulDiv(x, ppi_, 10) + (first ? 0 : ppi_ / 2), y_,
                      titles_[size_t(c)]);
      first = false;
      x += widths_[size_t(c)] / 8;
    }
    const int last = ppi_ / 8 + MulDiv(x, ppi_, 10) + ppi_ / 2;
    canvas_.MoveTo(last, y_);
    canvas_.LineTo(last, pageHeight_);
    EndLine();
    EndLine();
  }

  TPrinterDocument& printer_;
  TCanvas& canvas_;
  const std::string& title_;
  const TShownColumns& shown_;
  const std::array<int, BillColumnCount>& widths_;
  const TBillGridRow& titles_;
  int ppi_, pageHeight_, lineHeight_ = 1;
  int y_ = 0, page_ = 1, heads_ = 0;
  bool headDue_ = true;
};

} // namespace

int PrintBillRows(TPrinterDocument& printer, const std::string& title,
                  const std::vector<TBillGridRow>& rows, const TShownColumns& shown,
                  const std::array<int, BillColumnCount>& widths)
{
  if (rows.empty()) return 0;
  TBillPrinter p(printer, title, shown, widths, rows.front());
  size_t r = 1;
  for (; r < rows.size() && !rows[r][0].empty(); ++r)
    p.Row(rows[r]);
  p.EndLine();
  if (r < rows.size()) {
    p.Row(rows[r]);
    p.EndLine();
  }
  return p.Pages();
}

} // namespace tsx
