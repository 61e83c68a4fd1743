#pragma once
// What the printing tests share: an object that prints as a solid black block (and can be made
// to fail), and a hook whose print-options step sets the job's page range.
#include "framework/app/afx_hook.h"
#include "framework/document/test_objects.h"
#include "framework/print/print_job.h"
#include "platform/canvas.h"

#include <functional>
#include <stdexcept>

namespace tsx {

// A layer the default print settings print.
constexpr int PrintedLayer = 4;

class TTestPrintBlock : public TAfxDocumentObj
{
public:
  // Called before the block prints; a throw stands for a page that cannot be printed.
  std::function<void()> BeforePrint;
  void Print(TCanvas& canvas, TAfxDocumentView*, uint8_t, const TRect& r, TAfxPrintInfo*,
             int) override
  {
    if (BeforePrint) BeforePrint();
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(0); // black
    canvas.FillRect(r);
  }
};

// Answers the print-options step without a form: the page range comes from the test.
class TPrintOptionsHook : public TAfxHook
{
public:
  int16_t fromPage = 1, toPage = 1;
  bool defer = false;
  int customPrints = 0;
  void PrintWithoutDialog(TAfxDocumentView*) override
  {
    TAfxPrintInfo* job = PrintUnit().CurrentPrintJob;
    job->FromPage = fromPage;
    job->ToPage = toPage;
    if (defer) DeferPrintToHook();
  }
  void PrintCustom() override { ++customPrints; }
};

// Prints the view with the options of the hook rather than a form, as the application does.
inline void PrintWithHookedOptions(TAfxDocumentView& view)
{
  RunWithHookedPrintOptions([](void* v) { PrintDocumentView(*static_cast<TAfxDocumentView*>(v)); },
                            &view);
}

} // namespace tsx
