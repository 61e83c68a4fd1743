#pragma once
// Insert Picture: asks for a .BMP or .WMF file and places it in the document as one undo step,
// offering to show the picture layer when the active view hides it.
#include <string>

namespace tsx {

class TAfxDocument;
class TStdPictureObj;

constexpr int32_t InsertPictureHelpContext = 1419;

// The whole command: the open dialog, then InsertPictureFile with the chosen name.
void InsertPicture(TAfxDocument& doc);
// Everything after the dialog. Answers the picture added and selected, nil when the extension is
// not BMP or WMF (the user is told). A file that cannot be read is reported and ends the command
// with the silent abort; the document is untouched either way.
TStdPictureObj* InsertPictureFile(TAfxDocument& doc, const std::string& fileName);

} // namespace tsx
