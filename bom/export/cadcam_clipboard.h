#pragma once
// Output to CAD/CAM: the document's CAD/CAM text goes on the system clipboard under the
// registered format, with the same text as plain text beside it; no file is written.
namespace tsx {

class TAfxDocument;

// Shows "CAD/CAM output data created" when the text is on the clipboard; a failure reaches the
// application's error display.
void MakeCadCamCommand(TAfxDocument& doc);

} // namespace tsx
