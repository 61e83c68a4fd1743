#include "framework/app/message_box.h"

#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "platform/exceptions.h"
#include "platform/text_codec.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <ios>

namespace tsx {

bool MessageBoxActive = false;
bool FatalErrorChosen = false;

namespace {
TMessageBoxHandler& Handler()
{
  static TMessageBoxHandler h;
  return h;
}
TErrorDialogHandler& ErrorHandler()
{
  static TErrorDialogHandler h;
  return h;
}
TSaveAllDocumentsHandler& SaveAllHandler()
{
  static TSaveAllDocumentsHandler h;
  return h;
}
TProgramEndHandler& EndHandler()
{
  static TProgramEndHandler h = [](int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
  };
  return h;
}
TClosingQuery& ClosingQuery()
{
  static TClosingQuery q;
  return q;
}

// Set while the program is on its way out, so errors raised by the last questions or the saving
// are not reported over them.
bool EndingProgram = false;

std::string ApplicationTitle()
{
  return QStringToString(QGuiApplication::applicationDisplayName());
}

// Errors of reading, writing and opening files say all there is to say by themselves.
bool IsFileError(const std::exception& e)
{
  return dynamic_cast<const EStreamReadError*>(&e) || dynamic_cast<const EStreamWriteError*>(&e) ||
         dynamic_cast<const EFileOpenError*>(&e) || dynamic_cast<const std::ios_base::failure*>(&e);
}

bool SaveAllDocuments()
{
  try {
    return SaveAllHandler()();
  } catch (...) {
    return false;
  }
}

// The user chose to end the program (or the error could not be shown): offer to save first, and
// end with a failure code. Answers only when the user decided to keep working after all.
void EndProgramAfterError()
{
  EndingProgram = true;
  try {
    if (SaveAllHandler() &&
        ShowMessageBox("Do you wish to save the open documents before " + ApplicationTitle() +
                           " closes?",
                       mkQuestion, mbYes | mbNo) == mrYes &&
        !SaveAllDocuments() &&
        ShowMessageBox("Not every document could be saved. Do you still wish to close " +
                           ApplicationTitle() + "?",
                       mkWarning, mbYes | mbNo) != mrYes) {
      EndingProgram = false;
      return;
    }
  } catch (...) {
    // The questions could not be shown: end without saving.
  }
  FatalErrorChosen = true;
  EndHandler()(FatalErrorExitCode);
  EndingProgram = false;
}
} // namespace

int16_t MessageBoxCancelResult(TMessageButtons buttons)
{
  // No gives up its cancel role when Cancel is there too; OK without Cancel takes it.
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  if (buttons & mbOK) return mrOk;
  return mrCancel;
}

int16_t ShowMessageBox(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                       int32_t helpContext)
{
  return ShowMessageBoxAt(text, kind, buttons, helpContext, -1, -1);
}

int16_t ShowMessageBoxAt(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                         int32_t helpContext, int left, int top)
{
  if (!Handler()) return MessageBoxCancelResult(buttons);
  struct Active
  {
    bool was = MessageBoxActive;
    Active() { MessageBoxActive = true; }
    ~Active() { MessageBoxActive = was; }
  } active;
  return Handler()(text.substr(0, 255), kind, buttons, helpContext, left, top);
}

void ApplicationErrorDialog(const std::exception& e)
{
  if (ErrorHandler()) {
    ErrorHandler()(e);
    return;
  }
  if (FatalErrorChosen || EndingProgram || (ClosingQuery() && ClosingQuery()())) return;
  ResetWaitCursor();
  EnableStatusPrompts();
  try {
    if (IsFileError(e)) {
      ShowMessageBox(e.what(), mkError, mbCancel);
      return;
    }
    const std::string text = std::string(e.what()) + "\n\n" +
                             "Choose OK to ignore the error and continue. " +
                             "Choose Abort to close " + ApplicationTitle() +
                             " immediately (any unsaved work will be lost).";
    if (ShowMessageBox(text, mkError, mbOK | mbAbort) != mrAbort) return;
  } catch (...) {
    // A box that cannot be shown ends the program as Abort does.
  }
  EndProgramAfterError();
}

TSaveAllDocumentsHandler SetSaveAllDocumentsHandler(TSaveAllDocumentsHandler handler)
{
  std::swap(SaveAllHandler(), handler);
  return handler;
}

TProgramEndHandler SetProgramEndHandler(TProgramEndHandler handler)
{
  std::swap(EndHandler(), handler);
  return handler;
}

TClosingQuery SetApplicationClosingQuery(TClosingQuery query)
{
  std::swap(ClosingQuery(), query);
  return query;
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler)
{
  std::swap(Handler(), handler);
  return handler;
}

TErrorDialogHandler SetErrorDialogHandler(TErrorDialogHandler handler)
{
  std::swap(ErrorHandler(), handler);
  return handler;
}

} // namespace tsx
