#pragma once
// The library windows as the rest of the program reaches them: made on first use, filled with
// the library's tiles, opened in a cascade beside the main window, closed, captioned, and told
// when their library's items change or the library goes.
#include "platform/types.h"

#include <QString>

class QWidget;

namespace tsx {

class TAfxLibrary;
class TAfxLibraryForm;

// The window's client size when it is made.
constexpr int LibraryWindowWidth = 301, LibraryWindowHeight = 251;
// A new window's right edge lies this far left of the main window's right edge, its top this
// far below the main window's top plus one step per cascade position.
constexpr int LibraryWindowRightInset = 120, LibraryWindowTopOffset = 100,
              LibraryWindowCascadeStep = 24, LibraryWindowCascadePositions = 4;

// Where a window of that width first shows for the cascade position.
TPoint LibraryWindowTopLeft(const TRect& mainBounds, int width, int cascade);
// The cascade position the next new window takes, 0..3.
int& LibraryWindowCascade();

// The window the library windows open beside and stay in front of: the main form when the
// framework knows it, else the one the shell names here.
void SetLibraryWindowOwner(QWidget* owner);
QWidget* LibraryWindowOwner();

// "Library '" + the title + "'".
QString LibraryWindowCaption(const TAfxLibrary& library);

TAfxLibraryForm* EnsureLibraryWindow(TAfxLibrary& library);
void FillLibraryWindow(TAfxLibrary& library);
void OpenLibraryWindow(TAfxLibrary& library);
void CloseLibraryWindow(TAfxLibrary& library);
void UpdateLibraryWindowCaption(TAfxLibrary& library);

// Installs the library windows and the manager's dialogs as the library manager's windows, and
// makes the item notices the parts bin receives reach the windows too (again whenever a window
// is made, should the parts bin have installed its own since).
void InstallLibraryWindowServices();

} // namespace tsx
