// Copy and Paste of 10,000 objects through the program's own clipboard store: the records
// written, read back through the checked read and added to the page, selected in a view.
#include "bench_main.h"
#include "framework/app/afx_hook.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/clipboard_picture.h"
#include "framework/app/default_commands.h"
#include "framework/app/main_window_redraw.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace tsx {
namespace {

constexpr int ObjectCount = 10000;

struct TBenchDocument
{
  TAfxDocument* doc;
  TAfxDocumentView* view;
  std::vector<TAfxDocumentObj*> objects;
  TBenchDocument()
  {
    InitDocumentModule();
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->UndoEnabled = false;
    view = new TAfxDocumentView;
    view->ViewPort->SetClientSize(400, 300);
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    for (int i = 0; i < ObjectCount; ++i) {
      auto o = std::make_unique<TAfxDocumentObj>();
      const int x = (i % 100) * 300, y = (i / 100) * 300;
      o->CreateRect({x, y, x + 200, y + 100});
      o->Layer = int16_t(i % 18);
      objects.push_back(doc->AddObjectToPage(doc->FirstPage(), std::move(o)));
    }
  }
  ~TBenchDocument()
  {
    delete doc;
    FreeDeferredReleases();
  }
  // Takes the pasted objects away again, outside the timing.
  void RemovePasted()
  {
    view->Select(nullptr, false);
    auto& list = doc->FirstPage()->Objects;
    for (size_t i = list.size(); i > size_t(ObjectCount); --i)
      list.back()->Delete();
    FreeDeferredReleases();
  }
};

void BM_CopyObjects(benchmark::State& state)
{
  TBenchDocument b;
  TAfxClipboard clipboard;
  for (auto _ : state)
    CopyObjectsToClipboard(clipboard, b.objects);
}
BENCHMARK(BM_CopyObjects)->Unit(benchmark::kMillisecond);

void BM_CopyAndPasteObjects(benchmark::State& state)
{
  TBenchDocument b;
  TAfxClipboard clipboard;
  DocState().PasteOffset = {50, 50};
  for (auto _ : state) {
    CopyObjectsToClipboard(clipboard, b.objects);
    benchmark::DoNotOptimize(clipboard.PasteFromClipboard(*b.doc, b.view));
    state.PauseTiming();
    b.RemovePasted();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyAndPasteObjects)->Unit(benchmark::kMillisecond);

void BM_ClipboardPicture(benchmark::State& state)
{
  TBenchDocument b;
  TAfxClipboard clipboard;
  CopyObjectsToClipboard(clipboard, b.objects);
  for (auto _ : state)
    benchmark::DoNotOptimize(ClipboardPicture(clipboard));
}
BENCHMARK(BM_ClipboardPicture)->Unit(benchmark::kMillisecond);

// The whole Copy and Paste commands on a selection of every object: the picture for the system
// clipboard and the undo image of the paste included.
void BM_CopyAndPasteCommands(benchmark::State& state)
{
  TBenchDocument b;
  b.doc->UndoEnabled = true;
  TMainWindowHandlers handlers = SetMainWindowHandlers({});
  handlers.DocumentWindowCount = [] { return 1; };
  SetMainWindowHandlers(handlers);
  b.view->Activate();
  TAfxHook hook;
  for (auto _ : state) {
    state.PauseTiming();
    for (TAfxDocumentObj* o : b.objects)
      b.view->Select(o, true);
    state.ResumeTiming();
    DefaultEditCopy(hook);
    DefaultEditPaste(hook);
    state.PauseTiming();
    b.RemovePasted();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyAndPasteCommands)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
