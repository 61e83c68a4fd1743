#pragma once
// Printing through Qt: the program's printer (the system's printers through CUPS, or a PDF file
// when none is set up), the print status window and the printer set-up dialog. Installing it
// also makes the documents fit the real printer's page.
class QPrinter;

namespace tsx {

void InstallQtPrintPlatform();
// The printer every print job and the set-up dialog use; made the first time it is asked for.
QPrinter& ProgramPrinter();

} // namespace tsx
