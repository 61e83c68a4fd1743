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

} // namespace tsx
