#pragma once
// Connects the program's help requests (Help buttons, F1, the Help menu) to the help window.
namespace tsx {

// Installs the help topic and help command handlers and the F1 key filter; again does no harm.
void InstallHelpViewer();

} // namespace tsx
