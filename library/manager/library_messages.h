#pragma once
// The manager's message boxes: errors and questions always show (without the hour-glass while
// they are up); information messages only while the general option for them is on.
#include "framework/app/message_box.h"

#include <functional>
#include <string>

namespace tsx {

// Whether information messages are shown ([General] InfoMsgs); the shell installs the query.
// Returns the previous one; without one they are shown.
std::function<bool()> SetLibraryInfoMessagesQuery(std::function<bool()> query);
bool LibraryInfoMessagesOn();

void ReportLibraryError(const std::string& text, int32_t helpContext = 0);
// Shown only while information messages are on.
void ShowLibraryInfo(const std::string& text);
int16_t AskLibraryQuestion(const std::string& text, TMessageButtons buttons, int32_t helpContext,
                           TMessageKind kind = mkQuestion);

} // namespace tsx
