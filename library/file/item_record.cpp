#include "library/file/item_record.h"

#include "framework/document/document.h"
#include "framework/view/document_view.h"

namespace tsx {

std::vector<uint8_t> DocumentRecordBytes(TAfxDocument& document)
{
  // As a save does: the active view's settings go into the document's settings block first.
  TAfxDocumentView* view = DocState().ActiveView;
  if (view && view->Document == &document) view->SaveDocumentSettings();
  TMemoryStream record;
  {
    TObjectStreamingScope scope;
    document.Store(record);
  }
  return std::move(record.Bytes());
}

} // namespace tsx
