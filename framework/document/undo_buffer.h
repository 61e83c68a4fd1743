#pragma once
// Single-level undo: before a command changes anything, an image of the document's page is kept
// with the command's name; undo swaps it back in and keeps the replaced page as the redo image.
// The routing snapshot is a second buffer of the same kind.
#include "platform/byte_stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tsx {

class TAfxDocument;

class TAfxUndoBuffer
{
public:
  explicit TAfxUndoBuffer(TAfxDocument* doc) : Document(doc) {}

  TAfxDocument* Document;
  std::string Caption;
  uint8_t UndoKind = 0;
  bool Redo = false;
  std::unique_ptr<TMemoryStream> Image; // nil when empty

  bool HasImage() const { return Image && Image->Size() > 0; }
};

// Records an undo step under the caption. Answers false (after telling the user) when the image
// could not be stored; the command may go on, but without an undo step.
bool StoreUndo(TAfxDocument* doc, const std::string& caption);
bool CanUndo(const TAfxUndoBuffer& buffer);
std::string GetUndoCaption(const TAfxUndoBuffer& buffer);
void UndoLastCommand(TAfxUndoBuffer& buffer);
// Undoes or redoes. A failure tells the user and leaves the document as it was.
bool PerformUndo(TAfxUndoBuffer& buffer);
void StoreSnapshot(TAfxDocument* doc);
bool HasSnapshot(const TAfxUndoBuffer& buffer);
// Undo, redo and the snapshot's restore first reset the current tool (TAfxTool::Reset), which
// lets go of everything it holds in the page that is replaced.
bool RestoreSnapshot(TAfxUndoBuffer& buffer, bool storeUndoFirst);

} // namespace tsx
