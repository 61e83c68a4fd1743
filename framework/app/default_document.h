#pragma once
// The default document: DEFAULT.ZQZ in the program folder, which new circuits and converted
// layouts start from.
namespace tsx {

class TAfxDocument;

constexpr const char* DefaultDocumentName = "DEFAULT.ZQZ";

// Reads the default document as a new untitled document, in a window of its own when
// createView; answers nil when it cannot be read. Quiet: the caller reports a failure in its
// own words. The parts bin does not refresh meanwhile.
TAfxDocument* LoadDefaultDocument(bool createView);

} // namespace tsx
