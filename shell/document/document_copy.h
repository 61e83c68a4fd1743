#pragma once
// Writing a copy of a document to another file (the default circuit, a template): the document
// keeps its own file name and modified state, and the file it is written to is replaced only
// once the copy is complete.
#include <string>

namespace tsx {

class TAfxDocument;

// Progress shows with the caption. Answers false when the file could not be written: the user
// has been told ("Error writing file. The disk may be full.") and the old file is as it was.
bool SaveDocumentCopy(TAfxDocument& doc, const std::string& fileName, const std::string& caption);

} // namespace tsx
