#pragma once
// What the rest of the framework asks of the private clipboard: whether the system clipboard
// offers anything the program can paste, which format of another program a paste takes, the
// announcement of the program's own copy there, and the note that another program took the
// clipboard.
#include <cstdint>
#include <functional>

class QImage;

namespace tsx {

// Formats that other programs put on the system clipboard and a paste can turn into objects.
enum TForeignFormat : uint8_t {
  ffNone = 0,
  ffText = 1,
  ffBitmap = 2,
  ffMetafile = 4,
};
using TForeignFormats = uint8_t;
constexpr TForeignFormats AllForeignFormats = ffText | ffBitmap | ffMetafile;

// The MIME type under which a metafile travels on the system clipboard.
constexpr const char* MetafileMimeType = "image/x-wmf";

// The registered name of the program's own format, and the MIME type that carries it: the form
// Qt maps to a clipboard format registered under that name on systems that register names.
constexpr const char* PrivateClipboardFormatName = "Tessarix";
constexpr const char* PrivateClipboardMimeType = "application/x-qt-windows-mime;value=\"Tessarix\"";

// Which foreign formats count as pasteable: all of them until the application says which it can
// make objects from (a program without text objects must not offer to paste text). Returns the
// previous set.
TForeignFormats SetAcceptedForeignFormats(TForeignFormats formats);
TForeignFormats AcceptedForeignFormats();

// The first accepted format that the system clipboard offers, in the order text, bitmap,
// metafile; ffNone when it offers none of them or there is no clipboard.
TForeignFormat FirstOfferedForeignFormat();

// Puts the program's format on the system clipboard, with a picture beside it, in place of what
// was there. The picture is drawn only when a program asks for it (most copies are pasted back
// here, and drawing thousands of objects is not free); a null picture offers none. The data
// names this process, so a copy made by another running instance never passes for ours. Does
// nothing without a graphical application.
void SetPrivateClipboardData(std::function<QImage()> picture);
// True when the system clipboard still carries this process's own format; without a graphical
// application (no system clipboard) the private store is the clipboard and this is always true.
bool ClipboardOffersPrivateFormat();

// True when the system clipboard offers the program's own objects or an accepted foreign format.
bool ClipboardOffersPasteableFormat();
// The system clipboard was emptied by another program: the program's own copy is no longer
// announced there.
void NotePrivateClipboardGone();

} // namespace tsx
