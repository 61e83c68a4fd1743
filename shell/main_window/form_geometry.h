#pragma once
// The program's answers to the framework's form placement: window bounds read and set through
// Qt, and the main window as the form dialogs centre over.
namespace tsx {

void InstallFormGeometryHandlers();

} // namespace tsx
