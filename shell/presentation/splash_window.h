#pragma once
// The splash window: it stands on top of the screen from the main window's first show to the end
// of its first activation and shows, one line at a time, what the start-up is doing.
#include <QFrame>

#include <functional>
#include <string>

class QLabel;

namespace tsx {

class TFramedProductPicture;

class TSplashDlg : public QFrame
{
  Q_OBJECT

public:
  explicit TSplashDlg(QWidget* parent = nullptr);

  TFramedProductPicture* Picture;
  QLabel* imgIcon;
  QLabel* VersionLabel;
  QFrame* b1;
  QLabel* lblMessage;

protected:
  void showEvent(QShowEvent* event) override;
};

// Makes and shows the splash window, painted at once.
void ShowSplashWindow();
// The text in the splash window's message line, painted at once; nothing while none is shown.
void SetSplashText(const std::string& text);
// Frees the splash window; nothing when none is shown.
void CloseSplashWindow();
// The splash window while it is shown; nil otherwise.
TSplashDlg* SplashWindow();

// Told the message line as the splash window shows it, after each change: tests record the
// start-up's texts with it. Answers the observer it replaces.
using TSplashObserver = std::function<void(const QString& shown)>;
TSplashObserver SetSplashObserver(TSplashObserver observer);

} // namespace tsx
