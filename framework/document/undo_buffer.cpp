#include "framework/document/undo_buffer.h"

#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"

namespace tsx {

namespace {

struct TBusy
{
  explicit TBusy(const std::string& text)
  {
    ShowStatusText(text);
    BeginWaitCursor();
  }
  ~TBusy()
  {
    ShowStatusText("");
    EndWaitCursor();
  }
};

// Every replacement of the page starts here: a tool in the middle of a gesture (a half-drawn
// track, a drag) holds objects of the page that goes, which are freed at the next idle moment.
// It finishes or drops the gesture first, so that the image written next holds what it drew.
void ResetCurrentTool()
{
  if (TAfxTool* tool = CurrentTool()) tool->Reset();
}

std::unique_ptr<TMemoryStream> WritePageImage(TAfxDocumentPage& page)
{
  auto image = std::make_unique<TMemoryStream>();
  TObjectStreamingScope scope;
  page.Store(*image);
  return image;
}

std::unique_ptr<TAfxDocumentPage> ReadPageImage(TAfxDocument* doc, TMemoryStream& image)
{
  image.SetPosition(0);
  auto& st = DocState();
  st.LoadingDocument = doc;
  struct Clear
  {
    ~Clear()
    {
      DocState().LoadingDocument = nullptr;
      DocState().LoadingPage = nullptr;
    }
  } clear;
  return ReadRootObject<TAfxDocumentPage>(image);
}

// Puts a page read from an image in place of the document's page and shows it in every view.
void SwapInPage(TAfxDocument* doc, std::unique_ptr<TAfxDocumentPage> page)
{
  // No selection may keep pointing into the page that goes.
  ApplicationHook().EditClearSelection();
  for (TAfxDocumentView* v : doc->Views)
    if (v) v->ClearSelection();
  doc->ReplaceFirstPage(std::move(page));
  for (TAfxDocumentView* v : doc->Views)
    if (v) {
      v->SetPage(doc->FirstPage());
      v->RepaintForm();
      ApplicationHook().ViewDocumentReplaced(v);
    }
}

void UpdateActiveUndoControls()
{
  if (auto* v = ActiveDocumentView()) v->UpdateUndoControls();
}

} // namespace

bool StoreUndo(TAfxDocument* doc, const std::string& caption)
{
  if (!doc || !doc->UndoEnabled || !doc->FirstPage()) return true;
  TAfxUndoBuffer& buffer = doc->UndoBuffer;
  bool stored = true;
  {
    TBusy busy("Storing undo information...");
    try {
      buffer.Image = WritePageImage(*doc->FirstPage());
      buffer.Caption = caption.substr(0, 255);
      buffer.Redo = false;
    } catch (...) {
      buffer.Image.reset();
      stored = false;
    }
    UpdateActiveUndoControls();
  }
  if (!stored)
    ShowMessageBox("Unable to store undo information. The command \"" + caption +
                       "\" cannot be undone.",
                   mkWarning, mbOK);
  return stored;
}

bool CanUndo(const TAfxUndoBuffer& buffer)
{
  return buffer.HasImage();
}

std::string GetUndoCaption(const TAfxUndoBuffer& buffer)
{
  if (!buffer.HasImage()) return "Can't Undo";
  return (buffer.Redo ? "Redo (&u) " : "&Undo ") + buffer.Caption;
}

void UndoLastCommand(TAfxUndoBuffer& buffer)
{
  PerformUndo(buffer);
}

bool PerformUndo(TAfxUndoBuffer& buffer)
{
  TAfxDocument* doc = buffer.Document;
  if (!doc || !buffer.HasImage()) return false;
  bool done = false;
  {
    TBusy busy(buffer.Redo ? "Redoing last command..." : "Undoing last command...");
    ResetCurrentTool();
    try {
      // Everything that can fail happens before the document is touched: the image is read and
      // the redo image written first, so a failure leaves the page and the buffer as they were.
      auto page = ReadPageImage(doc, *buffer.Image);
      auto redo = WritePageImage(*doc->FirstPage());
      SwapInPage(doc, std::move(page));
      buffer.Image = std::move(redo);
      buffer.Redo = !buffer.Redo;
      done = true;
    } catch (...) {
    }
    UpdateActiveUndoControls();
    if (done) doc->SetModified();
  }
  if (!done) ShowMessageBox("Unable to undo the last command.", mkError, mbCancel);
  return done;
}

void StoreSnapshot(TAfxDocument* doc)
{
  TBusy busy("Storing snapshot information...");
  TAfxUndoBuffer& snap = doc->SnapshotBuffer;
  if (!doc->UndoBuffer.HasImage()) {
    snap.Image.reset();
    return;
  }
  try {
    snap.Image = std::make_unique<TMemoryStream>(doc->UndoBuffer.Image->Bytes());
  } catch (...) {
    snap.Image.reset();
  }
}

bool HasSnapshot(const TAfxUndoBuffer& buffer)
{
  return buffer.HasImage();
}

bool RestoreSnapshot(TAfxUndoBuffer& buffer, bool storeUndoFirst)
{
  TAfxDocument* doc = buffer.Document;
  if (!doc || !buffer.HasImage()) return false;
  // Before the undo step, so that the step holds what the tool finished rather than its gesture.
  ResetCurrentTool();
  if (storeUndoFirst) StoreUndo(doc, "Remove Track Routing");
  bool done = false;
  {
    TBusy busy("Restoring snapshot...");
    try {
      auto page = ReadPageImage(doc, *buffer.Image);
      SwapInPage(doc, std::move(page));
      doc->UndoBuffer.Redo = false;
      done = true;
    } catch (...) {
    }
    if (done) doc->SetModified();
  }
  if (!done) ShowMessageBox("Unable to restore the routing snapshot.", mkError, mbCancel);
  return done;
}

} // namespace tsx
