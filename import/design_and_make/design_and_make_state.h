#pragma once
// One Design-and-Make import: the exchange file the running build reads, the document both builds
// fill, where the next block and link channel go, the part item loaded last, and the writer of
// the construction notes. It lives for one import.
#include "import/design_and_make/construction_notes.h"
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;
class TAfxGroupObj;
class TZQXFile;

// Where the import begins its row of blocks and its notes, and the y of the row (document units).
constexpr int ImportRowTop = 546;
constexpr int ImportLeftLayout0 = 546, ImportLeftLayout1 = 455;

struct TDesignAndMakeState
{
  TZQXFile* Current = nullptr; // the copy the running build reads
  bool Failed = false;
  int16_t BuildNumber = 0;
  bool LastBuild = false;
  // The document the first build makes and the second fills further; the open documents own it
  // when it has a view, the caller otherwise.
  TAfxDocument* Document = nullptr;
  TAfxDocumentView* View = nullptr;
  // Without a window: no view, no main-window redraws.
  bool Headless = false;
  size_t FirstNewObject = 0;
  int XCursor = 0;
  int LinkChannelOffset = 0;
  int MoistureBlocks = 0;
  std::vector<TAfxGroupObj*> Groups;
  std::unique_ptr<TAfxDocument> Item;
  TRect Design; // the arranged design of the running build
  TNotesWriter Notes;
  // An error of the import: the message box, or a record of the text without a window.
  std::function<void(const std::string&)> ReportError;

  TDesignAndMakeState();
  ~TDesignAndMakeState();
  TDesignAndMakeState(const TDesignAndMakeState&) = delete;
  TDesignAndMakeState& operator=(const TDesignAndMakeState&) = delete;
};

} // namespace tsx
