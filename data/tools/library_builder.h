#pragma once
// Makes the shipped libraries from their sources with the program's own objects: each item's
// document (component symbols of pads, pins, lines, rectangles, ellipses and texts; system
// blocks as groups of symbols and connection pins) and the library files, written by the
// library writer. Needs the document, drawing, PCB and circuit classes registered.
#include "data/tools/library_source.h"

#include <memory>
#include <string>

namespace tsx {

class TAfxDocument;

// The item's document: its page holds the item's symbols (one per gate) or block group. For a
// block, circuit chooses the circuit-diagram part over the PCB part. Throws
// ELibrarySourceError for a reference the set cannot resolve.
std::unique_ptr<TAfxDocument> BuildItemDocument(const TLibrarySet& set, const TItemSource& item,
                                                bool circuit);

// Writes every library of the set into folder, each file complete before it replaces one of the
// same name; answers the number of items written. Throws ELibrarySourceError or the library
// writer's error.
int WriteLibraries(const TLibrarySet& set, const std::string& folder);

// Reads and checks every "*.txt" of the folder, in name order. Throws ELibrarySourceError.
TLibrarySet ReadLibrarySources(const std::string& folder);

} // namespace tsx
