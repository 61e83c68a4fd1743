#pragma once
// The current date and time as the summary and print texts show them.
#include <string>

class QDateTime;

namespace tsx {

// The system's short date format, ", " and its long time format.
std::string DateTimeText();
std::string DateTimeTextOf(const QDateTime& moment);

} // namespace tsx
