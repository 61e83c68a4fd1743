#pragma once
// The new layout a conversion fills, named after the circuit (the document and its window:
// import/conversion/import_document.h).
#include <cstddef>
#include <string>

namespace tsx {

struct TConversionLayout;
struct TMakePcbState;

// The layout, its caption "Untitled from " and the circuit's file title, and its view; the
// placement starts afresh. Raises EAbort when no document or view can be made.
void CreateConversionDocument(TMakePcbState& state);
// The same for any conversion: the caption (cut to 80 characters), the error box shown when the
// default document cannot be used, and the status-bar progress started again with that maximum
// (at most 32767).
void CreateLayoutDocument(TConversionLayout& layout, const std::string& caption,
                          const std::string& unusableDefault, size_t progressMax);

} // namespace tsx
