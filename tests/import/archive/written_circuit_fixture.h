#pragma once
// Circuits made by the circuit writer and read back through the program's archive reader and
// its own part kinds.
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/archive/croc_clip_frame_records.h"
#include "import/archive/croc_clip_load_table.h"
#include "import/kinds/croc_clip_class_lookup.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/kinds/croc_clip_data_kinds.h"
#include "platform/byte_stream.h"
#include "support/croc_clip/circuit_writer.h"

#include <string>

namespace tsx {

// Bytes read as the import reads them; the stream is left where the read stopped.
struct TWrittenRead
{
  TMemoryStream stream;
  TCrocClipLoadTable table;
  TArchiveReadResult result;

  explicit TWrittenRead(const std::vector<uint8_t>& bytes) : stream(bytes)
  {
    result = ReadCrocClipArchive(stream, table, FindCrocClipClass);
  }
  TArchiveFailureKind Kind() const { return result.Failure.ArchiveFailureKind; }
  template <class T> T* At(int index) const { return dynamic_cast<T*>(table.Get(index)); }
};

} // namespace tsx
