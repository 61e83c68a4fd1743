#pragma once
// What the rest of the framework asks of the private clipboard: whether the system clipboard
// offers anything the program can paste, and the note that another program took the clipboard.
namespace tsx {

// True when the system clipboard offers the program's own objects, text, a bitmap or a metafile.
bool ClipboardOffersPasteableFormat();
// The system clipboard was emptied by another program: the program's own copy is no longer
// announced there.
void NotePrivateClipboardGone();

} // namespace tsx
