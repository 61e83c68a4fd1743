// File > Print of a routed board of 300 connections to a PDF on an A4 page in the first print
// style (Current View): the program's print job through Qt's printer, as export_file --print does.
#include "bench_main.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/track_obj.h"
#include "print_to_pdf.h"
#include "router/document/route_session.h"
#include "router_layouts.h"
#include "shell/app/program_start.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tsx {
namespace {

// Times printing one view of a routed board to a PDF file. The layout is filled and routed once
// before the loop, so neither step is in the measured time, and every iteration prints the same
// view over the same file. The counters describe the board and the last file written, which helps
// to tell a slower print from a larger job.
constexpr int Connections = 300;

void BM_PrintOf300ConnectionsToPdf(benchmark::State& state)
{
  static const bool registered = (InitProgramModules(), true);
  (void)registered;
  PcbDefaults().InfoMessages = false;
  TAfxDocument* doc = TAfxDocument::CreateNew();
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  doc->PageSize = LetterPage;
  FillRouteLayout(*doc, Connections, 1);
  AutoRouteDocument(*doc, true);
  int tracks = 0, unrouted = 0;
  for (const auto& object : doc->FirstPage()->Objects) {
    // Each successful cast adds one; a net object still on the page after routing counts as an
    // unrouted connection.
    tracks += dynamic_cast<const TPCBTrackObj*>(object.get()) != nullptr;
    unrouted += dynamic_cast<const TNetObj*>(object.get()) != nullptr;
  }
  const std::unique_ptr<TAfxDocumentView> view = ExportView(*doc);
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("board.pdf").toStdString();
  for (auto _ : state)
    if (!PrintToPdf(*view, pdf, 0)) {
      state.SkipWithError("the print did not start");
      break;
    }
  state.counters["tracks"] = tracks;
  state.counters["unrouted"] = unrouted;
  state.counters["pdf_bytes"] = double(QFileInfo(QString::fromStdString(pdf)).size());
  // Resets the global pointer so that it can't refer to the local view after the function returns.
  DocState().ActiveView = nullptr;
  doc->Modified = false;
  delete doc;
}
BENCHMARK(BM_PrintOf300ConnectionsToPdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks<QApplication>(argc, argv);
}
