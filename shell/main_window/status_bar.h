#pragma once
// The main window's status bar: the status line at the left and, at the right, the progress
// panel that long operations show their title, gauge and message in.
#include <QStatusBar>

#include <cstdint>
#include <string>

class QFrame;
class QLabel;
class QProgressBar;

namespace tsx {

class TMainStatusBar : public QStatusBar
{
  Q_OBJECT
public:
  explicit TMainStatusBar(QWidget* parent = nullptr);

  // Height 19 at 96 dots per inch when shown, nothing when not.
  void SetShown(bool on);

  // An empty text shows "Ready"; a text that begins with "$$$" is shown in red without them.
  // Either is followed by 148 blanks, the whole cut at 255 characters.
  void ShowStatusText(const std::string& text);

  void ShowProgress(const std::string& title);
  void SetProgressMax(int16_t maximum);
  void SetProgressPosition(int16_t position, const std::string& text);
  void CompleteProgress();
  void StepProgress();
  void StepProgressText(const std::string& text);
  void SetProgressText(const std::string& text);
  void HideProgress();

  QLabel* lblStatus;
  QFrame* pnlProgress;
  QLabel* LblProgressTitle;
  QFrame* ProgressBevel;
  QProgressBar* ProgressGauge;
  QLabel* LblProgressMsg;

private:
  void RepaintProgress();
};

} // namespace tsx
