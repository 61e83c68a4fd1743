#pragma once
// The Design-and-Make import: an exchange file becomes a new document holding a circuit diagram,
// a PCB layout or both, with its heading and construction notes. A file that cannot be imported
// is refused with a message and leaves no document behind.
#include <memory>
#include <string>

namespace tsx {

class TAfxDocument;

constexpr const char* InvalidExchangeFile =
    "Invalid Vazedu viv Arav file. Tessarix was unable to import this circuit from Pellandra.";
constexpr const char* ExchangeImportSucceeded = "Circuit successfully imported from Pellandra";
constexpr const char* EmptyExchangeCircuit = "Unable to import empty circuit";
constexpr const char* MissingPartLibraryItems =
    "Unable to locate required library items. Tessarix may not have been correctly installed.";
// Followed by the block kind's name.
constexpr const char* MissingLibraryItemPrefix = "Unable to locate library item ";
// Document coordinates are 16-bit: a row or an arrangement beyond them would be folded onto the
// page's edge, so the design is refused instead.
constexpr const char* DesignTooLarge =
    "The circuit is too large for the page. Tessarix was unable to import this circuit from "
    "Pellandra.";

// The command: the new document in a window of its own. A handed-over file (one another program
// named on the command line or in an open request) is deleted once it has been imported, and
// kept when the import failed, so the sender can still offer it again. Answers whether it was
// imported. Never raises.
bool ImportDesignAndMake(const std::string& fileName, bool handedOver);

// Without a window, for programs that save what the import makes: the circuit diagram and the PCB
// layout the file asks for, each built into a document of its own as if the file asked for that
// part alone. Messages go into `message` (the refusal, or empty), not to the screen; the file is
// never deleted.
struct TDesignAndMakeDocuments
{
  bool Imported = false;
  std::string Message;
  std::unique_ptr<TAfxDocument> Circuit; // nil unless the file asks for a circuit diagram
  std::unique_ptr<TAfxDocument> Layout;  // nil unless the file asks for a PCB layout
};
TDesignAndMakeDocuments ImportDesignAndMakeDocuments(const std::string& fileName);

} // namespace tsx
