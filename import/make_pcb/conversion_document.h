#pragma once
// The new layout Make PCB fills, named after the circuit (the document and its window:
// import_document.h).
namespace tsx {

struct TMakePcbState;

// The layout, its caption "Untitled from " and the circuit's file title, and its view; the
// placement starts afresh. Raises EAbort when no document or view can be made.
void CreateConversionDocument(TMakePcbState& state);

} // namespace tsx
