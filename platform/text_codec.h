#pragma once
// The one conversion between the bytes that files and documents hold (Windows-1252) and the
// Unicode text of the user interface.
#include <QString>

#include <string>

namespace tsx {

// Every byte maps to one character; the five codes that Windows-1252 leaves undefined map to the
// C1 controls of the same value, so that any byte string survives a round trip.
QString StringToQString(const std::string& bytes);

// Characters with no Windows-1252 byte become '?', one per character (not per UTF-16 unit).
std::string QStringToString(const QString& text);

// Native text (a file's path or name, a printer's name: UTF-8) as it goes into a message, whose
// other text is Windows-1252. Characters Windows-1252 has become their bytes; any other (and
// U+0081) becomes byte 0x81, which the code page leaves undefined, its code point in hex and ';'.
std::string NativeTextToString(const std::string& native);

// What a message box, the status line or the print status shows for a message: the Windows-1252
// text, with the characters NativeTextToString kept read back.
QString MessageToQString(const std::string& message);

} // namespace tsx
