#pragma once
// What the printing tests share: an object that prints as a solid black block (and can be made
// to fail), a hook whose print-options step sets the job's page range, and a printer that logs.
#include "framework/app/afx_hook.h"
#include "framework/document/test_objects.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "platform/canvas.h"
#include "platform/canvas_recording.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// A printer and a print platform that log what the print job asks of them.
using TPrintLog = std::vector<std::string>;

class TRecordingPrinter : public TPrinterDocument
{
public:
  explicit TRecordingPrinter(TPrintLog& log) : log_(log) {}
  TCanvas& Canvas() override { return canvas_; }
  TPoint Resolution() const override { return {300, 300}; }
  TPoint PrintableSize() const override { return {2400, 3400}; }
  void NewPage() override { log_.push_back("new page"); }
  bool Printing() const override { return printing_; }
  void EndDoc() override
  {
    printing_ = false;
    log_.push_back("end");
  }
  void Abort() override
  {
    printing_ = false;
    log_.push_back("abort");
  }
  std::string DeviceName() const override { return ""; }
  std::string PortName() const override { return ""; }

private:
  TPrintLog& log_;
  TRecordingCanvas canvas_{{2400, 3400}};
  bool printing_ = true;
};

class TRecordingPlatform : public TPrintPlatform
{
public:
  explicit TRecordingPlatform(TPrintLog& log) : log_(log) {}
  std::unique_ptr<TPrinterDocument> BeginDocument(const std::string& title) override
  {
    log_.push_back("begin " + title);
    return std::make_unique<TRecordingPrinter>(log_);
  }
  void RunStatusWindow(const TPrintStatusText& text, const std::function<void()>& loop) override
  {
    log_.push_back("status " + text.document + " / " + text.printer + " / " + text.port);
    loop();
    log_.push_back("status closes");
  }
  void SetStatusText(const std::string& text) override { log_.push_back(text); }

private:
  TPrintLog& log_;
};

} // namespace tsx
