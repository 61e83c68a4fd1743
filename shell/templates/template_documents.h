#pragma once
// Documents and templates: a new untitled document made from a template, and the active
// circuit written as a template.
#include <string>

namespace tsx {

class TAfxDocument;
struct TTemplateItem;

// The template loaded as a new untitled document with an empty summary, in a window of its own;
// nil when it could not be read (the user has been told).
TAfxDocument* NewFromTemplate(const TTemplateItem& item);
// Writes the document to the template file; it keeps its own name and modified state. False
// when the file could not be written: the user has been told and the old file is as it was.
bool WriteTemplate(TAfxDocument& doc, const std::string& path);

} // namespace tsx
