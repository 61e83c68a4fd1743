// The parts bin: a category whose library holds 100 items shown as thumbnails (every item's
// document read, drawn small and painted in its tile), and a drop of an item onto a view of a
// board of 2,000 objects (the item's objects copied, the undo image stored, the objects pasted).
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/stream/persistent.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "library/drag/library_drag.h"
#include "library/file/library_file.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/item_caches.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "library/parts_bin/ui/parts_bin_widgets.h"
#include "platform/byte_stream.h"
#include "platform/canvas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

namespace tsx {
namespace {

// Measures filling the parts bin with painted tiles and dropping a library item onto a crowded
// page. Both benchmarks start from TBenchLibrary, which writes a temporary library file out of
// PartRecord's saved documents and makes it the current category; its destructor resets the
// library and bin state again. That state is global, so only one such fixture may exist at a time.
// The first benchmark flushes the caches in each pass, while the second selects its item once and
// then repeats the drop.
constexpr int ItemCount = 100;
constexpr int BoardObjects = 2000;

// Stands in for a real component: a persistent object that draws one filled rectangle, so the
// benchmark needs no drawing or board module.
class TBenchPartObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TBenchPartObj, TAfxDocumentObj)
public:
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, int) override
  {
    SetPenColor(0, canvas, view, mode);
    SetBrushColor(0x0000FFFF, canvas, view, mode);
    DrawRect(r, canvas);
  }
};

void RegisterBenchClass()
{
  // The benchmark library may call a benchmark function several times, and each call builds a
  // fixture; the static makes the registration run once.
  static const bool registered = [] {
    InitDocumentModule();
    RegisterStreamClass(5911, TBenchPartObj::StaticClass());
    return true;
  }();
  (void)registered;
}

// A part of 20 boxes: a body and its pins, as a small footprint has.
std::vector<uint8_t> PartRecord(const QTemporaryDir& dir, int n)
{
  TAfxDocument* doc = TAfxDocument::CreateNew();
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  for (int i = 0; i < 20; ++i) {
    auto o = std::make_unique<TBenchPartObj>();
    // Two rows of ten boxes: i = 13 gives x = 270, y = 400.
    const int x = (i % 10) * 90, y = (i / 10) * 400;
    // The width grows with n, so the items differ: 60 for item 0, 159 for item 99.
    o->CreateRect({x, y, x + 60 + n, y + 60});
    o->Layer = 14;
    doc->AddObjectToPage(doc->FirstPage(), std::move(o));
  }
  // Each call overwrites the same file; only the bytes read back from it are kept.
  const std::string path = dir.filePath("part.zqz").toStdString();
  doc->SaveToFile(path, "", false, 0, false);
  delete doc;
  return ReadFileBytes(path);
}

// The directory is a member, so the library file lasts as long as the fixture and is removed after
// the destructor body has run.
struct TBenchLibrary
{
  QTemporaryDir dir;
  TBenchLibrary()
  {
    // The class is registered before PartRecord saves any of its objects, and both resets come
    // before the new library is listed.
    RegisterBenchClass();
    ResetLibraryManager();
    ResetPartsBin();
    InstallPartsBinServices();
    auto lib = std::make_unique<TAfxLibrary>();
    lib->FilePath = dir.filePath("PARTS.LIB").toStdString();
    lib->Title = "Parts";
    lib->Category = 1;
    // The header goes first, since the records are appended to the file it starts.
    WriteLibraryHeader(*lib, true);
    for (int i = 0; i < ItemCount; ++i)
      AppendLibraryRecord(*lib, PartRecord(dir, i), "").Name = "Part " + std::to_string(i);
    LibraryState().AllLibraries.push_back(std::move(lib));
    BuildListedLibraries();
    LibraryState().CurrentCategory = 1;
  }
  ~TBenchLibrary()
  {
    InstallPartsBinDisplay(nullptr);
    ResetPartsBin();
    ResetLibraryManager();
  }
};

void BM_CategoryOf100ItemsAsThumbnails(benchmark::State& state)
{
  TBenchLibrary bench;
  QWidget panel;
  auto* area = new QScrollArea(&panel);
  auto* combo = new QComboBox(&panel);
  auto* category = new QToolButton(&panel);
  auto* back = new QFrame(&panel);
  auto* preview = new QLabel(back);
  auto widgets = std::make_unique<TPartsBinWidgets>(
      TPartsBinControls{area, combo, category, preview, back, nullptr, nullptr});
  // Taken before the move, which leaves widgets empty; the tiles are still needed after the
  // display has taken ownership.
  TPartsBinWidgets& shown = *widgets;
  InstallPartsBinDisplay(std::move(widgets));
  LibraryState().IconStyle = isThumbnail;
  QImage canvas(240, LibraryTileHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    FlushLibraryCaches(); // every thumbnail built afresh, as after a display-style change
    // Cleared in each pass so that filling the combo starts with no current library, as the first
    // pass did.
    LibraryState().CurrentLibrary = nullptr;
    FillLibraryCombo();
    // Rendering into an image paints the tiles without the panel ever being shown; each tile draws
    // over the one before.
    for (TAfxLibraryControl* tile : shown.Tiles())
      tile->render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
  state.counters["tiles"] = double(shown.Tiles().size());
}
BENCHMARK(BM_CategoryOf100ItemsAsThumbnails)->Unit(benchmark::kMillisecond);

void BM_DropOnABoardOf2000Objects(benchmark::State& state)
{
  TBenchLibrary bench;
  InitToolsUnit();
  TAfxDocument* doc = TAfxDocument::CreateNew();
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  doc->PageSize = {30000, 30000};
  auto* view = new TAfxDocumentView;
  view->ViewPort->SetClientSize(1024, 768);
  view->LayerVisible.fill(true);
  doc->AttachView(view);
  view->SetPage(doc->FirstPage());
  view->Activate();
  for (int i = 0; i < BoardObjects; ++i) {
    auto o = std::make_unique<TBenchPartObj>();
    // Fifty columns and forty rows at a pitch of 500: the last object, i = 1999, starts at x =
    // 24600, y = 19600, inside the page.
    const int x = (i % 50) * 500 + 100, y = (i / 50) * 500 + 100;
    o->CreateRect({x, y, x + 200, y + 100});
    doc->AddObjectToPage(doc->FirstPage(), std::move(o));
  }
  // Selecting the item comes first, because the drag reference is computed from the preview
  // document, which is dereferenced unchecked.
  SelectLibraryItem(LibraryState().AllLibraries.front()->Items.front().get(), true);
  LibraryDragState().Reference = ComputeDragReference(*PreviewDocument());
  LibraryDragState().OutlinePoint = {15000, 15000};
  for (auto _ : state) {
    DropLibraryItemOnView(*view);
    state.PauseTiming();
    // The placed objects go again, so every drop meets the same board.
    auto& objects = doc->FirstPage()->Objects;
    // The selection is dropped before the removal, so that no object is still selected when it
    // goes.
    view->Select(nullptr, false);
    // Removing from the back relies on pasted objects following the 2,000 originals in the list.
    while (objects.size() > size_t(BoardObjects))
      doc->RemoveObjectFromPage(doc->FirstPage(), objects.back().get());
    state.ResumeTiming();
  }
  delete doc;
  FreeDeferredReleases();
}
BENCHMARK(BM_DropOnABoardOf2000Objects)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  // Must precede the QApplication, which reads the variable when constructed; a platform chosen by
  // the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
