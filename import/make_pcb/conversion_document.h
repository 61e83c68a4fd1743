#pragma once
// The new layout Make PCB fills: a copy of the default document (an empty one when that cannot
// be read) in a window of its own, named after the circuit.
#include <cstddef>
#include <string>

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;
struct TConversionLayout;
struct TMakePcbState;

// The program folder's DEFAULT.ZQZ as a new untitled document; when it cannot be read, "Unable to
// use the default document" and an empty document of one page. When not even that can be made,
// "Unable to create new document" and EAbort.
TAfxDocument* CreateDocumentFromDefault();
// A view of the registered view class on the document's first page, made the active one. Raises
// after "Unable to create new document view" (the document is freed).
TAfxDocumentView* CreateConversionView(TAfxDocument& document);
// The layout, its caption "Untitled from " and the circuit's file title, and its view; the
// placement starts afresh. Raises EAbort when no document or view can be made.
void CreateConversionDocument(TMakePcbState& state);
// The same for any conversion: the caption (cut to 80 characters) and the status-bar progress
// started again with that maximum (at most 32767).
void CreateLayoutDocument(TConversionLayout& layout, const std::string& caption,
                          size_t progressMax);

} // namespace tsx
