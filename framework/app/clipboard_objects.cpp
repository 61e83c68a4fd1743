#include "framework/app/clipboard_objects.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/undo_buffer.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"

#include <unordered_set>

namespace tsx {

namespace {

// Objects a pasted object owns (a group's members) join the target page with it.
void AdoptOwned(TAfxDocumentObj& obj, TAfxDocument* doc, TAfxDocumentPage* page)
{
  obj.ForEachOwnedObject([doc, page](TAfxDocumentObj& owned) {
    owned.Document = doc;
    owned.Page = page;
    AdoptOwned(owned, doc, page);
  });
}

const TAfxClipboard*& BeingCopied()
{
  static const TAfxClipboard* copying = nullptr;
  return copying;
}

} // namespace

const TAfxClipboard* ClipboardBeingCopied()
{
  return BeingCopied();
}

TAfxClipboard& AfxClipboard()
{
  static TAfxClipboard clipboard;
  return clipboard;
}

TClipboardCommandState& ClipboardCommandState()
{
  static TClipboardCommandState state;
  return state;
}

void TAfxClipboard::ClearClipboardData()
{
  Objects.clear();
  Stream.Clear();
  CountAt = -1;
  places_.clear();
}

void TAfxClipboard::BeginClipboardCopy(const std::vector<TAfxDocumentObj*>& planned)
{
  ClearClipboardData();
  DocState().ClipboardStreaming = true;
  BeginObjectStreaming();
  Copying = true;
  BeingCopied() = this;
  // The record's root is the first page met, as it is when the record is read.
  if (!recordPage_) recordPage_ = std::make_unique<TAfxDocumentPage>();
  StreamObjectIndex(recordPage_.get(), false);
  // Each object gets the place CopyObjectToClipboard will give it; one listed twice keeps its
  // first.
  for (TAfxDocumentObj* obj : planned)
    if (obj && StreamClassIdOf(obj->ClassType()) >= 0)
      places_.try_emplace(obj, int(places_.size()));
  // The header of a page record with an empty name and origin; the count follows once known.
  WriteLongPadding(Stream);
  WriteStreamWord(Stream, uint16_t(StreamClassIdOf(TAfxDocumentPage::StaticClass())));
  WriteCompactString(Stream, "");
  WriteStreamPoint(Stream, {0, 0});
  CountAt = Stream.Position();
  WriteStreamWord(Stream, 0);
}

void TAfxClipboard::CopyObjectToClipboard(TAfxDocumentObj& obj)
{
  Q_ASSERT(Copying); // between BeginClipboardCopy and EndClipboardCopy
  // A class without an identifier would be written as nil and read back as nothing.
  if (StreamClassIdOf(obj.ClassType()) < 0) return;
  if (Objects.size() >= MaxPageObjects) throw EAfxTooManyObjects();
  std::unique_ptr<TAfxDocumentObj> entry(static_cast<TAfxDocumentObj*>(obj.ClassType().create()));
  places_.try_emplace(&obj, int(Objects.size()));
  WriteStreamObject(Stream, &obj);
  Objects.push_back(std::move(entry));
}

int TAfxClipboard::PlaceInRecord(const TAfxDocumentObj* obj) const
{
  const auto it = places_.find(obj);
  return it == places_.end() ? -1 : it->second;
}

void TAfxClipboard::EndClipboardCopy()
{
  if (!Copying) return;
  Copying = false;
  if (BeingCopied() == this) BeingCopied() = nullptr;
  places_.clear();
  EndObjectStreaming();
  DocState().ClipboardStreaming = false;
  if (CountAt < 0) return;
  const int64_t end = Stream.Position();
  Stream.SetPosition(CountAt);
  WriteStreamWord(Stream, uint16_t(Objects.size()));
  Stream.SetPosition(end);
}

std::vector<std::unique_ptr<TAfxDocumentObj>> TAfxClipboard::ReadClipboardObjects(TAfxDocument& doc)
{
  if (Objects.empty() || Stream.Size() == 0) return {};
  auto& st = DocState();
  struct TRestore
  {
    TDocumentModuleState& st;
    TAfxDocument* loading = st.LoadingDocument;
    TAfxDocumentPage* page = st.LoadingPage;
    bool progress = st.LoadProgress;
    ~TRestore()
    {
      st.ClipboardStreaming = false;
      st.LoadingDocument = loading;
      st.LoadingPage = page;
      st.LoadProgress = progress;
    }
  } restore{st};
  st.ClipboardStreaming = true;
  st.LoadingDocument = &doc;
  st.LoadProgress = false;
  Stream.SetPosition(0);
  std::unique_ptr<TAfxDocumentPage> read = ReadRootObject<TAfxDocumentPage>(Stream);
  TAfxDocumentPage::TObjectList objects = std::move(read->Objects);
  read->Objects.clear();
  read.reset();
  if (objects.size() != Objects.size()) throw EAfxFileLoadFailed();
  for (auto& obj : objects)
    AdoptOwned(*obj, &doc, doc.FirstPage());
  return objects;
}

std::vector<TAfxDocumentObj*> TAfxClipboard::PasteFromClipboard(TAfxDocument& doc,
                                                                TAfxDocumentView* view)
{
  if (!doc.FirstPage()) return {};
  // Read everything first: a damaged record throws here with the document untouched.
  return AddPastedObjects(doc, view, ReadClipboardObjects(doc));
}

std::vector<TAfxDocumentObj*>
TAfxClipboard::AddPastedObjects(TAfxDocument& doc, TAfxDocumentView* view,
                                std::vector<std::unique_ptr<TAfxDocumentObj>> objects)
{
  std::vector<TAfxDocumentObj*> pasted;
  TAfxDocumentPage* target = doc.FirstPage();
  if (!target || objects.size() != Objects.size()) return pasted;
  MarkJunctionsOutOfDate(doc);
  const TPoint d = DocState().PasteOffset;
  pasted.reserve(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    std::unique_ptr<TAfxDocumentObj>& obj = objects[i];
    // Members keep their place in their group; only top-level objects move.
    if (!obj->GroupMember) obj->Bounds = ClampRect(OffsetRect(obj->Bounds, d.x, d.y));
    Objects[i]->PastedCopy = obj.get();
    pasted.push_back(doc.AddObjectToPage(target, std::move(obj)));
  }
  for (TAfxDocumentObj* obj : pasted) {
    obj->AfterPaste();
    if (view) obj->SelectPasted(view);
  }
  std::vector<TAfxDocumentObj*> entries;
  entries.reserve(Objects.size());
  for (const auto& entry : Objects)
    entries.push_back(entry.get());
  ApplicationHook().NumberPastedSymbols(entries);
  if (view) view->NotifySelectionChanged();
  return pasted;
}

void CopyObjectsToClipboard(TAfxClipboard& clipboard, const std::vector<TAfxDocumentObj*>& list)
{
  clipboard.SetSourceObjects(list);
  clipboard.BeginClipboardCopy(list);
  try {
    // An object listed twice would be owned twice by the record, which the read refuses.
    std::unordered_set<const TAfxDocumentObj*> seen;
    std::unordered_set<TAfxDocumentPage*> pages;
    for (TAfxDocumentObj* obj : list)
      if (obj && seen.insert(obj).second) {
        clipboard.CopyObjectToClipboard(*obj);
        if (obj->Page) pages.insert(obj->Page);
      }
    // An object that a copied one links to was written with the link; the record must own it
    // too, or the copy could never be read back. It travels with the copy.
    for (TAfxDocumentPage* page : pages)
      for (const auto& obj : page->Objects)
        if (obj && !seen.count(obj.get()) && IsStreamObjectKnown(obj.get())) {
          seen.insert(obj.get());
          clipboard.CopyObjectToClipboard(*obj);
        }
  } catch (...) {
    clipboard.EndClipboardCopy();
    clipboard.ClearClipboardData();
    throw;
  }
  clipboard.EndClipboardCopy();
}

std::vector<TAfxDocumentObj*> PasteAsCommand(TAfxClipboard& clipboard, TAfxDocument& doc,
                                             TAfxDocumentView* view)
{
  auto objects = clipboard.ReadClipboardObjects(doc);
  if (objects.empty()) return {};
  StoreUndo(&doc, ClipboardCommandState().PasteIsInsert ? "Insert" : "Paste");
  if (view) view->Select(nullptr, false);
  return clipboard.AddPastedObjects(doc, view, std::move(objects));
}

std::vector<TAfxDocumentObj*> InsertAsCommand(TAfxClipboard& store, TAfxDocument& doc,
                                              TAfxDocumentView* view, TPoint offset)
{
  struct TInsertScope
  {
    TPoint kept = DocState().PasteOffset;
    explicit TInsertScope(TPoint offset)
    {
      DocState().PasteOffset = offset;
      ClipboardCommandState().PasteIsInsert = true;
    }
    ~TInsertScope()
    {
      DocState().PasteOffset = kept;
      ClipboardCommandState().PasteIsInsert = false;
    }
  } insert(offset);
  return PasteAsCommand(store, doc, view);
}

} // namespace tsx
