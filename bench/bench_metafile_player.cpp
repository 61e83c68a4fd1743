// Playing metafiles of many object records, as every repaint of a picture does: each creation
// takes its slot at once, so a draw grows with the number of records, not with its square.
#include "bench_main.h"
#include "many_objects_metafile.h"
#include "platform/canvas_raster.h"
#include "platform/metafile_player.h"
#include "platform/metafile_reader.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace tsx {
namespace {

void BM_PlayMetafileObjects(benchmark::State& state)
{
  const TMetafileContents metafile = ReadMetafile(ManyObjectsMetafile(int(state.range(0))));
  QImage image(64, 64, QImage::Format_RGB32);
  TRasterCanvas canvas(image);
  for (auto _ : state)
    PlayMetafile(metafile, canvas, {0, 0, 64, 64});
}
BENCHMARK(BM_PlayMetafileObjects)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
