#pragma once
// The default document: DEFAULT.ZQZ in the program folder, which new circuits and converted
// layouts start from.
namespace tsx {

class TAfxDocument;

constexpr const char* DefaultDocumentName = "DEFAULT.ZQZ";

// What a new circuit or an import says when the default document cannot be used.
constexpr const char* DefaultDocumentUnusable =
    "Unable to use the default document. A blank document will be created instead.\n\nTo specify "
    "a default document, first select the circuit you require and then choose Default Circuit "
    "from the Options | Customize menu.";

// Reads the default document as a new untitled document, in a window of its own when
// createView; answers nil when it cannot be read. Quiet: the caller reports a failure in its
// own words. The parts bin does not refresh meanwhile.
TAfxDocument* LoadDefaultDocument(bool createView);

} // namespace tsx
