/*
 * Shows the library manager's errors, questions and information through one helper that lifts the
 * hour-glass while a box is up; information first asks the installed query.
 */
#include "library/manager/library_messages.h"

#include "framework/app/wait_cursor.h"

namespace tsx {

namespace {
std::function<bool()>& InfoQuery()
{
  static std::function<bool()> query;
  return query;
}

int16_t ShowUnwaited(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                     int32_t helpContext)
{
  // The value returned here must go back to ResumeWaitCursor, or the wait state from before the
  // box is not restored.
  const int16_t waiting = SuspendWaitCursor();
  const int16_t answer = ShowMessageBox(text, kind, buttons, helpContext);
  ResumeWaitCursor(waiting);
  return answer;
}
} // namespace

std::function<bool()> SetLibraryInfoMessagesQuery(std::function<bool()> query)
{
  // After the swap the parameter holds the previous query, which the caller can install again
  // later.
  std::swap(InfoQuery(), query);
  return query;
}

bool LibraryInfoMessagesOn()
{
  return !InfoQuery() || InfoQuery()();
}

void ReportLibraryError(const std::string& text, int32_t helpContext)
{
  ShowUnwaited(text, mkError, mbCancel, helpContext);
}

void ShowLibraryInfo(const std::string& text)
{
  if (LibraryInfoMessagesOn()) ShowUnwaited(text, mkInformation, mbOK, 0);
}

int16_t AskLibraryQuestion(const std::string& text, TMessageButtons buttons, int32_t helpContext,
                           TMessageKind kind)
{
  return ShowUnwaited(text, kind, buttons, helpContext);
}

} // namespace tsx
