// Writes the sample circuit the import benchmark reads, to try File > Import by hand:
// write_sample_circuit OUT.ckt [--components N] [--version V].
#include "bench/write_sample_circuit_arguments.h"
#include "platform/exceptions.h"
#include "support/croc_clip/sample_circuit.h"

#include <cstdio>
#include <exception>

// The exit status tells a script what happened: 2 for a refused command line, 1 for a failure
// while building or writing, 0 once the file is written.
int main(int argc, char** argv)
{
  using namespace tsx;
  const std::optional<TWriteSampleCircuitArguments> args =
      ParseWriteSampleCircuitArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!args) {
    std::fputs(WriteSampleCircuitUsage, stderr);
    return 2;
  }
  try {
    const TWrittenCircuit written = SampleCircuit(args->components, args->version).Write();
    // The whole circuit is already built in memory here, so a failure in building it leaves an
    // existing file untouched.
    WriteCircuitFile(args->file, written.Bytes);
    std::printf("wrote %d components (%zu bytes) to %s\n", args->components, written.Bytes.size(),
                args->file.c_str());
  } catch (const EStreamWriteError& e) {
    // Only this handler can report Reason; an empty one is replaced so that the line still names a
    // cause.
    std::fprintf(stderr, "write_sample_circuit: %s could not be written: %s\n", args->file.c_str(),
                 e.Reason.empty() ? "write error" : e.Reason.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_sample_circuit: %s: %s\n", args->file.c_str(), e.what());
    return 1;
  }
  return 0;
}
