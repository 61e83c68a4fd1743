// The manager's commands on library items: add, copy, update, delete, properties, pads and the
// refresh of every item.
#include "framework/app/afx_hook.h"
#include "framework/app/menu_text.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "library/file/item_record.h"
#include "library/file/library_file.h"
#include "library/manager/library_file_errors.h"
#include "library/manager/library_manager.h"
#include "library/manager/library_messages.h"

namespace tsx {

namespace {

// With 50 items and "Unable to add item to library" the text reads "Unable to add item to library:
// This library already contains the maximum number of items (50)".
std::string LimitText(int items, const char* what)
{
  return std::string(what) + ": This library already contains the maximum number of items (" +
         std::to_string(items) + ")";
}

// Whether the active view's selection is part of its page, not all of it.
bool SelectionIsPartOfPage()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || view->Selection.empty()) return false;
  TAfxDocument* doc = view->GetDocument();
  TAfxDocumentPage* page = doc ? doc->FirstPage() : nullptr;
  // Only the counts are compared, against the first page: 3 selected out of 10 objects is a part,
  // 10 out of 10 is not.
  return page && view->Selection.size() < page->Objects.size();
}

// Writes the document as a new item (before `insertBefore`, or at the end); nil after a report.
TAfxLibraryItem* WriteNewItem(TAfxDocument& document, TAfxLibraryItem* insertBefore,
                              TAfxLibrary& library)
{
  // Stays null when the file change throws, as the assignment inside the lambda is then not
  // reached. Callers test for null and add no message of their own.
  TAfxLibraryItem* made = nullptr;
  const std::vector<uint8_t> record = DocumentRecordBytes(document);
  const std::string symbol = DocumentSymbolName(document);
  // An insertBefore that is not in this library gives a negative index and ends up in the append
  // branch, the same as passing none.
  const int before = insertBefore ? library.IndexOf(insertBefore) : -1;
  TWaitCursorScope wait;
  if (before >= 0) {
    RunLibraryFileChange(library, "Insert cancelled.",
                         [&] { made = &InsertLibraryRecord(library, before, record, symbol); });
  } else {
    ShowStatusText("Saving library item " + document.Title + "...");
    RunLibraryFileChange(library, "Item not added.",
                         [&] { made = &AppendLibraryRecord(library, record, symbol); });
    ShowStatusText("");
  }
  return made;
}

} // namespace

// Checks the lock before any dialog opens, asks where the circuit should go and hands over to
// AddItemToLibrary. The whole active document is added whatever is selected in it.
void AddCircuitToLibraryCommand(TAfxLibrary* target)
{
  if (IsLibraryLocked()) return;
  TAfxDocument* document = ActiveDocument();
  if (!document) return;
  // The notice offers only OK and Help and its answer is not used, so the command goes on after
  // it.
  if (LibraryInfoMessagesOn() && SelectionIsPartOfPage())
    AskLibraryQuestion(
        "One or more items are currently selected. The entire circuit will be added to the "
        "library, not just those items selected.\n\nTo add just the selected items to the libary "
        "use Copy and Paste to create a circuit containing just those items.",
        mbOK | mbHelp, AddToLibraryHelp, mkInformation);
  TAddToLibraryChoice choice;
  choice.library = target ? target : LibraryState().CurrentLibrary;
  if (!LibraryWindows().AskAddToLibrary({false, target}, choice)) return;
  // With toPartsBin set, choice.library is ignored and the current library is looked up after the
  // dialog has closed. A null result is turned away by AddItemToLibrary.
  TAfxLibrary* library = choice.toPartsBin ? LibraryState().CurrentLibrary : choice.library;
  AddItemToLibrary(document, choice.insertBefore, library);
}

// Writes the file first and tells the views afterwards, so a failed write leaves them with nothing
// to show. The limit is tested before that: a library one short of MaxLibraryItems still takes an
// item, a full one is reported and left alone.
void AddItemToLibrary(TAfxDocument* document, TAfxLibraryItem* insertBefore, TAfxLibrary* library)
{
  if (!document || !library || !HasListedLibraries()) return;
  if (library->Items.size() >= size_t(MaxLibraryItems)) {
    ReportLibraryError(LimitText(MaxLibraryItems, "Unable to add item to library"));
    return;
  }
  PartsBinViews().ClearItemSelection();
  TAfxLibraryItem* item = WriteNewItem(*document, insertBefore, *library);
  if (!item) return;
  PartsBinViews().ItemsChanged(*library);
  // Only an appended item is selected. An inserted one leaves the selection empty, as it was
  // cleared above.
  if (!insertBefore) PartsBinViews().SelectItem(item, true);
  ShowLibraryInfo("Item successfully added to library");
  // The item is already in the file here, so cancelling its properties does not undo the addition.
  EditItemProperties(item);
}

void CopyLibraryItemCommand()
{
  if (IsLibraryLocked()) return;
  TAddToLibraryChoice choice;
  choice.library = LibraryState().CurrentLibrary;
  if (!LibraryWindows().AskAddToLibrary({true, nullptr}, choice)) return;
  TAfxLibrary* library = choice.toPartsBin ? LibraryState().CurrentLibrary : choice.library;
  // The preview's document is preferred, and the item is read from its library file only when
  // there is no preview. That read is silent, so a failure shows up as the single report below.
  TAfxDocument* document =
      LibraryState().SelectedItem ? PartsBinViews().PreviewDocument() : nullptr;
  // Owns a document read from the file, while `document` only borrows it. It has to live until
  // CopyItemToLibrary returns.
  std::unique_ptr<TAfxDocument> read;
  if (!document && LibraryState().SelectedItem) {
    read = ReadLibraryItemDocument(*LibraryState().SelectedItem, "item", true);
    document = read.get();
  }
  if (!document) {
    ReportLibraryError("Internal error. Unable to copy library item.");
    return;
  }
  CopyItemToLibrary(document, choice.insertBefore, library);
}

// Makes two file changes: WriteNewItem stores the record, then a header write stores the name,
// description and group. The second can fail after the first has succeeded, which leaves a valid
// item without its copied properties.
void CopyItemToLibrary(TAfxDocument* document, TAfxLibraryItem* insertBefore, TAfxLibrary* library)
{
  if (!document || !library || !HasListedLibraries()) return;
  if (library->Items.size() >= size_t(MaxLibraryItems)) {
    ReportLibraryError(LimitText(MaxLibraryItems, "Unable to copy library item"));
    return;
  }
  // The properties come from the selected item, since the document passed in does not supply them
  // here. Without a selection the copy gets "(Untitled)", an empty description and group 0.
  const TAfxLibraryItem* source = LibraryState().SelectedItem;
  const std::string name = source ? source->Name : std::string("(Untitled)");
  const std::string description = source ? source->Description : std::string();
  const int16_t group = source ? source->Group : 0;
  TAfxLibraryItem* item = WriteNewItem(*document, insertBefore, *library);
  if (!item) return;
  const std::string untitled = item->Name;
  item->Name = name;
  item->Description = description;
  item->Group = group;
  if (!RunLibraryFileChange(*library, "The copy keeps the name \"(Untitled)\".",
                            [&] { WriteLibraryHeader(*library, false); })) {
    // The record stays in the file, so only the properties in memory are put back. The item is
    // kept and the views are still told about it.
    item->Name = untitled;
    item->Description.clear();
    item->Group = 0;
  }
  PartsBinViews().ItemsChanged(*library);
  ShowLibraryInfo("Item successfully added to library");
}

// Replaces the item's record with the document's content. With `ask` false both the question and
// the success message are left out, for callers that update as part of a larger step. On a lock, a
// refusal or a failed write the item's thumbnail and cached document stay as they were.
bool UpdateLibraryItem(TAfxDocument* document, TAfxLibraryItem* item, bool ask)
{
  if (!document || !item || !item->Library || IsLibraryLocked()) return false;
  if (ask &&
      AskLibraryQuestion("Are you sure you wish to update item '" + DoubleAmpersands(item->Name) +
                             "' with the currently active circuit?",
                         mbYes | mbNo | mbHelp, UpdateItemHelp) != mrYes)
    return false;
  const std::vector<uint8_t> record = DocumentRecordBytes(*document);
  const std::string symbol = DocumentSymbolName(*document);
  TAfxLibrary& library = *item->Library;
  bool done = false;
  {
    TWaitCursorScope wait;
    done = RunLibraryFileChange(library, "Update cancelled.",
                                [&] { ReplaceLibraryRecord(library, *item, record, symbol); });
  }
  if (!done) return false;
  // The document may be the cached one: it is released only after its record was taken.
  item->Thumbnail.reset();
  // Another cached document no longer matches the record and is dropped. If the caller passed the
  // cached document itself, it holds what was just written and is still in use, so it is kept.
  if (item->Document.get() != document) item->Document.reset();
  PartsBinViews().ItemRewritten(*item);
  if (ask) ShowLibraryInfo("Item successfully updated in library");
  return true;
}

bool DeleteLibraryItem(TAfxLibraryItem* item)
{
  if (!item || !item->Library || IsLibraryLocked()) return false;
  if (AskLibraryQuestion("Are you sure you wish to delete item '" + DoubleAmpersands(item->Name) +
                             "'?",
                         mbYes | mbNo | mbHelp, DeleteLibraryHelp) != mrYes)
    return false;
  TAfxLibrary& library = *item->Library;
  const int index = library.IndexOf(item);
  if (index < 0) return false;
  // Takes over the deleted item. It is declared outside the block so that the item outlives the
  // ItemsChanged call in it.
  std::unique_ptr<TAfxLibraryItem> removed;
  {
    TWaitCursorScope wait;
    PartsBinViews().ClearItemSelection();
    // SelectedItem is a plain pointer and would dangle once the item is freed. It is cleared
    // before the file change, so nothing is selected after a failed deletion either.
    if (LibraryState().SelectedItem == item) LibraryState().SelectedItem = nullptr;
    if (!RunLibraryFileChange(library, "Deletion cancelled.",
                              [&] { removed = DeleteLibraryRecord(library, index); }))
      return false;
    // The tiles let go of the item before it is freed.
    PartsBinViews().ItemsChanged(library);
  }
  removed.reset();
  ShowLibraryInfo("Item successfully deleted from library");
  return true;
}

// The dialog works on a copy of the properties. The item takes them over before the write because
// WriteLibraryHeader gets its values from the library, and the old ones are put back if the write
// fails.
void EditItemProperties(TAfxLibraryItem* item)
{
  if (!item || !item->Library || IsLibraryLocked()) return;
  TItemPropertiesEdit edit{item->Name, item->Description, item->Group};
  if (!LibraryWindows().EditItemProperties(*item, edit)) return;
  // The sizes are counted in bytes: with a limit of 10, a 12-byte name loses its last 2 and a
  // 7-byte one is unchanged. Cutting before the comparison makes an edit beyond the limit count as
  // no change.
  edit.name.resize(std::min(edit.name.size(), MaxItemName));
  edit.description.resize(std::min(edit.description.size(), MaxItemDescription));
  if (edit.name == item->Name && edit.description == item->Description && edit.group == item->Group)
    return; // nothing changed: the file stays as it is
  const TItemPropertiesEdit before{item->Name, item->Description, item->Group};
  item->Name = edit.name;
  item->Description = edit.description;
  item->Group = edit.group;
  if (!RunLibraryFileChange(*item->Library, "Update cancelled.",
                            [&] { WriteLibraryHeader(*item->Library, false); })) {
    item->Name = before.name;
    item->Description = before.description;
    item->Group = before.group;
    return;
  }
  PartsBinViews().ItemPropertiesChanged(*item);
}

// Works on the document in the preview, so `item` must be the one shown there.
void EditSelectedItemPads(TAfxLibraryItem* item)
{
  if (!item || IsLibraryLocked()) return;
  TAfxDocument* document = PartsBinViews().PreviewDocument();
  if (!document) return;
  // The flag is cleared first so that, after the pad settings return, it tells whether they
  // changed anything. Without this an earlier modification would cause a needless rewrite.
  document->Modified = false;
  ApplicationHook().EditPadSettings(document);
  if (!document->Modified) return;
  item->ReleaseCaches();
  if (UpdateLibraryItem(document, item, false)) PartsBinViews().SelectItem(item, true);
}

// Reads each item's document from its library file and writes it back as a new record, after one
// question for the whole run.
void RefreshAllLibraryItemsCommand()
{
  if (AskLibraryQuestion("Refresh all library items?", mbYes | mbNo, 0) != mrYes) return;
  for (const auto& library : LibraryState().AllLibraries) {
    for (size_t i = 0; i < library->Items.size(); ++i) {
      TAfxLibraryItem* item = library->Items[i].get();
      std::unique_ptr<TAfxDocument> document = ReadLibraryItemDocument(*item, "item", true);
      // An item that cannot be read is passed over and keeps its present record.
      if (document) UpdateLibraryItem(document.get(), item, false);
    }
  }
  ShowLibraryInfo("Update completed");
}

} // namespace tsx
