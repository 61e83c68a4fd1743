#pragma once
// The new layout every conversion fills: a copy of the default document (an empty one when that
// cannot be read) in a window of its own.
#include "framework/app/default_document.h"

#include <string>

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;

// The program folder's DEFAULT.ZQZ as a new untitled document; when it cannot be read, the
// error box `unusableDefault` and an empty document of one page. When not even that can be made,
// "Unable to create new document" and EAbort.
TAfxDocument* CreateImportDocument(const std::string& unusableDefault = DefaultDocumentUnusable);
// A view of the registered view class on the document's first page, maximised and made the
// active one. Raises EAbort after "Unable to create new document view" (the document is freed).
TAfxDocumentView* CreateImportView(TAfxDocument& document);

} // namespace tsx
