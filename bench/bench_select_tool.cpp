// Moving 10,000 selected objects with the select tool: the drag outlines drawn for one mouse
// move, and the release that stores the undo image and moves every object.
#include "bench_main.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/stream/persistent.h"
#include "framework/view/document_view.h"
#include "framework/view/select_tool.h"
#include "platform/canvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <utility>

namespace tsx {
namespace {

constexpr int ObjectCount = 10000;

class TBenchBoxObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TBenchBoxObj, TAfxDocumentObj)
public:
  THandleSet GetHandles() override { return BoxHandles(); }
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, int) override
  {
    SetPenColor(0, canvas, view, mode);
    SetBrushColor(0x0000FFFF, canvas, view, mode);
    DrawRect(r, canvas);
  }
};

// A 1024 x 768 window at 25 %, the whole page of 30,000 units in sight, every object selected.
struct TBenchSelection
{
  TAfxDocument* doc;
  TAfxDocumentView* view; // owned by the document
  TBenchSelection()
  {
    InitDocumentModule();
    static const bool registered = (RegisterStreamClass(5901, TBenchBoxObj::StaticClass()), true);
    (void)registered;
    InitToolsUnit();
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {30000, 30000};
    view = new TAfxDocumentView;
    view->ViewPort->SetClientSize(1024, 768);
    view->LayerVisible.fill(true);
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    view->SetZoom(25);
    view->Activate();
    for (int i = 0; i < ObjectCount; ++i) {
      auto o = std::make_unique<TBenchBoxObj>();
      const int x = (i % 100) * 280 + 100, y = (i / 100) * 280 + 100;
      o->CreateRect({x, y, x + 200, y + 100});
      doc->AddObjectToPage(doc->FirstPage(), std::move(o));
    }
    view->SelectInRect({0, 0, 30000, 30000}, false);
    view->UpdateNow();
    TAfxTool::MakeCurrent(&SelectTool());
  }
  ~TBenchSelection()
  {
    TAfxTool::MakeCurrent(&DefaultTool());
    delete doc;
    FreeDeferredReleases();
  }
  // A press on the first object, as the form hands it to the tool.
  void Press(TPoint p)
  {
    SelectTool().MouseDownPoint = p;
    SelectTool().MouseDown(view, mbLeft, 0, p.x, p.y);
  }
};

void BM_DragOutlinesPerMouseMove(benchmark::State& state)
{
  TBenchSelection b;
  const TPoint down{200, 150};
  b.Press(down);
  SelectTool().MouseMove(b.view, 0, down.x + 40, down.y);
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 8;
    SelectTool().MouseMove(b.view, 0, down.x + 40 * (step + 1), down.y + 40 * step);
  }
  SelectTool().MouseUp(b.view, mbLeft, 0, down.x, down.y);
  state.counters["objects"] = ObjectCount;
}
BENCHMARK(BM_DragOutlinesPerMouseMove)->Unit(benchmark::kMillisecond);

// The release: the undo image of the page, every object's new bounds and the handles. The
// objects go 400 units right and back again, and each press lands on the first object.
void BM_ReleaseMovesAllWithUndo(benchmark::State& state)
{
  TBenchSelection b;
  int from = 200, to = 600;
  for (auto _ : state) {
    state.PauseTiming();
    b.Press({from, 150});
    SelectTool().MouseMove(b.view, 0, to, 150);
    state.ResumeTiming();
    SelectTool().MouseUp(b.view, mbLeft, 0, to, 150);
    std::swap(from, to);
  }
  if (b.doc->FirstPage()->Objects.front()->Bounds.left != (from == 200 ? 100 : 500))
    state.SkipWithError("the objects did not move");
}
BENCHMARK(BM_ReleaseMovesAllWithUndo)->Unit(benchmark::kMillisecond);

// The whole drag as a user makes it: press, ten mouse moves, release.
void BM_WholeDragMove(benchmark::State& state)
{
  TBenchSelection b;
  int from = 200, to = 600;
  for (auto _ : state) {
    b.Press({from, 150});
    for (int i = 1; i <= 10; ++i)
      SelectTool().MouseMove(b.view, 0, from + (to - from) * i / 10, 150);
    SelectTool().MouseUp(b.view, mbLeft, 0, to, 150);
    std::swap(from, to);
  }
  if (b.doc->UndoBuffer.Caption != "Move") state.SkipWithError("no undo step was stored");
}
BENCHMARK(BM_WholeDragMove)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
