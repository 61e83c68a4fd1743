#pragma once
// Status-line texts and the progress display. The framework only forwards them to the installed
// application hook, which owns the status bar and the progress panel.
#include <cstdint>
#include <string>

namespace tsx {

// False while a progress display owns the status line; the application ignores prompts then.
extern bool StatusPromptsEnabled;

// An empty text clears the status line.
void ShowStatusText(const std::string& text);
void DisableStatusPrompts();
void EnableStatusPrompts();

void BeginProgress(const std::string& text);
void SetProgressMax(int16_t maximum);
void SetProgressTextAndPos(int16_t position, const std::string& text);
void CompleteProgress();
void StepProgress();
void StepProgressWithText(const std::string& text);
void SetProgressText(const std::string& text);
void EndProgress();

} // namespace tsx
