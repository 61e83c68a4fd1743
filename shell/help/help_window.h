#pragma once
// The help window: one window, reused by every request, that shows the pages of the help with
// Back, Forward and Contents and a field that finds pages by their words. It takes clicks while
// a dialog runs modally, so that a dialog's Help button leaves both usable.
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace tsx {

class THelpBrowser;

class THelpWindow : public QWidget
{
  Q_OBJECT
public:
  explicit THelpWindow(QWidget* parent = nullptr);

  // The page of the help context number; the contents for a number without a page.
  void ShowContext(int32_t context);
  void ShowContents();
  // The contents with the find field ready for typing.
  void ShowSearch();
  void ShowUsingHelp();
  // Lists the pages that hold every word of the text.
  void Find(const QString& words);

  THelpBrowser* Browser = nullptr;
  QPushButton* BackBtn = nullptr;
  QPushButton* ForwardBtn = nullptr;
  QPushButton* ContentsBtn = nullptr;
  QLineEdit* FindEdit = nullptr;
  QPushButton* FindBtn = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ShowPage(const QString& path);
  // Shown, raised and free of any dialog that runs modally.
  void Present();

  // The dialog the window belongs to while it runs; the window is free again once it hides.
  QPointer<QWidget> owner_;
};

// The one help window, made on first use; nil before that.
THelpWindow* ExistingHelpWindow();
THelpWindow& HelpWindow();
// Tests and the program's end close and free it.
void DestroyHelpWindow();

} // namespace tsx
