#pragma once
// The program's main window: the document windows in the middle, toolbar areas on every side,
// the parts bin at the right, the status bar at the bottom. It runs the program's start-up from
// its first showing and its first activation, and takes open requests from later starts.
#include "shell/app/held_requests.h"

#include <QMainWindow>
#include <QSize>
#include <QStringList>

#include <string>

class QMdiArea;

namespace tsx {

class TCoordsBar;
class TMainStatusBar;
class TPartsBinPanel;
class TSingleInstance;

// 1024 x 768 on a screen at least that size, else 800 x 600 when it fits, else the designed size.
QSize MainWindowSize(QSize screen);
constexpr QSize DesignedMainWindowSize{640, 440};

class TMainForm : public QMainWindow
{
  Q_OBJECT
public:
  // arguments: the command line after the program's name, Qt's own options taken out.
  explicit TMainForm(const QStringList& arguments, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Requests of later starts arrive from here from now on.
  void AttachInstance(TSingleInstance* instance);
  // A request of another start: empty brings the window to the front; an open macro names a
  // file. Anything else is ignored. Refused while a dialog is shown, held while busy.
  void ControlExecuteMacro(const std::string& request);
  void RunHeldRequests();
  size_t HeldRequestCount() const { return held_.Count(); }

  // Loads the document and shows it in a document window. Failures reach the caller.
  void OpenDocumentFile(const std::string& fileName);
  bool FirstActivationDone() const { return activated_; }

  QMdiArea* MdiClient;
  TPartsBinPanel* LibrarySplit;
  TCoordsBar* CoordsBar;
  TMainStatusBar* StatusBar;

protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FirstActivationSteps(bool& noDocument, QString& fileToOpen);
  // Asks each open document once whether it may close (saving it when the user says so).
  bool DocumentsAgreeToClose();
  void FormClose();
  void BringToFront();
  void OpenHandedOverFile(const std::string& fileName);
  void InstallWindowHandlers();

  QStringList arguments_;
  bool shown_ = false;
  bool activated_ = false;
  THeldRequests held_;
};

// The one main window; nil before it is made and after it is gone.
extern TMainForm* MainForm;

} // namespace tsx
