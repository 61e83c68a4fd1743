// The sample circuit of the benchmarks and of write_sample_circuit, read back through the archive
// reader: every part there, and every wire joining the parts it was drawn between.
#include "support/croc_clip/sample_circuit.h"
#include "written_circuit_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

namespace tsx {
namespace {

// The components whose terminals have an end where `p` is, as the net list's touch test finds.
std::set<const TCrocClipBaseObj*> ComponentsAt(const TCrocClipPartObj& components, TPoint p)
{
  std::set<const TCrocClipBaseObj*> found;
  for (const TCrocClipBaseObj* part : components.Parts)
    for (const TCrocClipTerminalObj* t :
         static_cast<const TCrocClipBaseComponentObj*>(part)->Terminals)
      for (int end = 0; end < 2; ++end)
        if (std::abs(t->EndPoint(end).x - p.x) <= 1 && std::abs(t->EndPoint(end).y - p.y) <= 1)
          found.insert(part);
  return found;
}

TEST(CrocClipSampleCircuitTest, EveryPartIsReadAndEachWireJoinsTheNeighboursOfItsRow)
{
  constexpr int Parts = 200;
  const TWrittenCircuit written = SampleCircuit(Parts).Write();
  TWrittenRead read(written.Bytes);
  ASSERT_EQ(read.Kind(), TArchiveFailureKind::None);
  EXPECT_EQ(read.result.ArchiveVersion, ArchiveV20B0);
  auto* components = read.At<TCrocClipPartObj>(written.Components);
  auto* wires = read.At<TCrocClipPartObj>(written.Wires);
  ASSERT_NE(components, nullptr);
  ASSERT_NE(wires, nullptr);
  ASSERT_EQ(components->Parts.size(), size_t(Parts));
  ASSERT_EQ(wires->Parts.size(), size_t(Parts - Parts / SampleCircuitColumns))
      << "each row's parts are chained, the rows are not";

  std::set<std::string> kinds;
  for (const TCrocClipBaseObj* part : components->Parts)
    kinds.insert(CrocClipClassName(part->KindId));
  EXPECT_EQ(kinds.size(), 12u);

  // Walk what was read: wire k joins part k + row and the part after it, and no other.
  for (size_t k = 0; k < wires->Parts.size(); ++k) {
    SCOPED_TRACE(k);
    const size_t first = k + k / (SampleCircuitColumns - 1);
    const auto* wire = static_cast<const TCrocClipWireObj*>(wires->Parts[k]);
    EXPECT_EQ(ComponentsAt(*components, wire->EndPoint(0)),
              std::set<const TCrocClipBaseObj*>{components->Parts[first]});
    EXPECT_EQ(ComponentsAt(*components, wire->EndPoint(1)),
              std::set<const TCrocClipBaseObj*>{components->Parts[first + 1]});
  }
}

TEST(CrocClipSampleCircuitTest, ASizeOutsideItsRangeIsRefused)
{
  EXPECT_THROW(SampleCircuit(0), std::out_of_range);
  EXPECT_THROW(SampleCircuit(SampleCircuitMaxComponents + 1), std::out_of_range);
  const TWrittenCircuit largest = SampleCircuit(SampleCircuitMaxComponents).Write();
  TWrittenRead read(largest.Bytes);
  EXPECT_EQ(read.Kind(), TArchiveFailureKind::None) << "the largest still reads";
}

} // namespace
} // namespace tsx
