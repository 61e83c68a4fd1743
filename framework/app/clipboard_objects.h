#pragma once
// The program's own store of copied objects: one placeholder per copied object and the objects'
// stream records, kept in the process so that pastes, inserted files and later library drops
// never need the system clipboard's data. Links between copied objects travel with the records.
#include "framework/document/document_obj.h"
#include "platform/byte_stream.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentPage;
class TAfxDocumentView;

class TAfxClipboard
{
public:
  // One entry per copied object, in copy order: an empty object of its class whose PastedCopy
  // names the object the latest paste made from it.
  std::vector<std::unique_ptr<TAfxDocumentObj>> Objects;
  // The records: a page record that owns the copied objects, read back with the checked read of
  // the file loader.
  TMemoryStream Stream;

  void SetSourceObjects(const std::vector<TAfxDocumentObj*>& list) { SourceObjects = list; }
  const std::vector<TAfxDocumentObj*>& GetSourceObjects() const { return SourceObjects; }

  void ClearClipboardData();
  // Opens the record and a streaming bracket, which EndClipboardCopy closes. The objects about to
  // be copied, in their order, give each its place in the record before any is written.
  void BeginClipboardCopy(const std::vector<TAfxDocumentObj*>& planned = {});
  // Objects of a class that cannot be stored are left out.
  void CopyObjectToClipboard(TAfxDocumentObj& obj);
  // Closes the record; throws EAfxTooManyObjects for more objects than a page record counts, and
  // then holds nothing.
  void EndClipboardCopy();
  bool HasClipboardObjects() const { return !Objects.empty(); }

  // While a copy is written: the page record that owns the copied objects when it is read back,
  // written once as the record's root (a link names it as its partner's page), and the place of
  // a copied object in that record's list; -1 for an object that is not in the copy.
  const TAfxDocumentPage* RecordPage() const { return recordPage_.get(); }
  int PlaceInRecord(const TAfxDocumentObj* obj) const;

  // Adds fresh copies of the objects to the document's first page, every top-level one moved by
  // the paste offset, and selects them in the view when there is one. The whole record is read
  // before the document changes, so a damaged record (EAfxFileLoadFailed) leaves it as it was.
  // Answers the objects added, in copy order.
  std::vector<TAfxDocumentObj*> PasteFromClipboard(TAfxDocument& doc, TAfxDocumentView* view);
  // The second half of a paste: objects read by ReadClipboardObjects added to the document's
  // first page, moved, linked to their entries and selected. Cannot fail on a sound read.
  std::vector<TAfxDocumentObj*>
  AddPastedObjects(TAfxDocument& doc, TAfxDocumentView* view,
                   std::vector<std::unique_ptr<TAfxDocumentObj>> objects);
  // Fresh copies of the objects as they were copied, owned by the caller and in no page yet;
  // objects they own already take the document. Throws EAfxFileLoadFailed for a damaged record.
  std::vector<std::unique_ptr<TAfxDocumentObj>> ReadClipboardObjects(TAfxDocument& doc);

private:
  std::vector<TAfxDocumentObj*> SourceObjects; // not owned
  int64_t CountAt = -1;                        // where the record's object count goes
  bool Copying = false;
  std::unique_ptr<TAfxDocumentPage> recordPage_; // stands for the record's root while copying
  std::unordered_map<const TAfxDocumentObj*, int> places_;
};

// The one store that Copy, Cut and Paste use.
TAfxClipboard& AfxClipboard();
// The store whose copy is being written, nil outside a copy: what an object writing itself asks
// where its links' partners lie in the copy.
const TAfxClipboard* ClipboardBeingCopied();

// Copies the objects into the store in one streaming bracket: the body of Copy and Insert File.
// Objects of the same pages that the copied ones link to are copied after them, so that every
// link of a paste names a pasted object.
void CopyObjectsToClipboard(TAfxClipboard& clipboard, const std::vector<TAfxDocumentObj*>& list);

// The paste of a command: the store read, then an undo step "Insert" (while PasteIsInsert) or
// "Paste", the view's selection emptied, and the objects added and selected. A damaged record
// throws before the undo step, so the user's last undo stays.
std::vector<TAfxDocumentObj*> PasteAsCommand(TAfxClipboard& clipboard, TAfxDocument& doc,
                                             TAfxDocumentView* view);

// The paste of an insert (a file, a library item): as PasteAsCommand with the undo step "Insert",
// every top-level object moved by offset. The paste offset of the user's last copy stays for the
// user's next paste, also when the paste throws.
std::vector<TAfxDocumentObj*> InsertAsCommand(TAfxClipboard& store, TAfxDocument& doc,
                                              TAfxDocumentView* view, TPoint offset);

// True while Cut runs its Delete step ("Cut" rather than "Delete"); true while an insert command
// pastes ("Insert" rather than "Paste").
struct TClipboardCommandState
{
  bool CutInProgress = false;
  bool PasteIsInsert = false;
};
TClipboardCommandState& ClipboardCommandState();

} // namespace tsx
