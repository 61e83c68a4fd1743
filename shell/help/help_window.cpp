#include "shell/help/help_window.h"

#include "shell/help/help_browser.h"
#include "shell/help/help_folder.h"
#include "shell/help/help_search.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace tsx {

namespace {
constexpr int HelpWindowWidth = 560, HelpWindowHeight = 480;

QPointer<THelpWindow>& TheWindow()
{
  static QPointer<THelpWindow> window;
  return window;
}
} // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName("HelpWindow");
  setWindowTitle("Tessarix Help");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  BackBtn = new QPushButton("&Back", this);
  BackBtn->setObjectName("BackBtn");
  ForwardBtn = new QPushButton("&Forward", this);
  ForwardBtn->setObjectName("ForwardBtn");
  ContentsBtn = new QPushButton("&Contents", this);
  ContentsBtn->setObjectName("ContentsBtn");
  auto* findLabel = new QLabel("F&ind:", this);
  FindEdit = new QLineEdit(this);
  FindEdit->setObjectName("FindEdit");
  findLabel->setBuddy(FindEdit);
  FindBtn = new QPushButton("Find", this);
  FindBtn->setObjectName("FindBtn");
  for (QPushButton* b : {BackBtn, ForwardBtn, ContentsBtn, FindBtn})
    b->setAutoDefault(false);
  bar->addWidget(BackBtn);
  bar->addWidget(ForwardBtn);
  bar->addWidget(ContentsBtn);
  bar->addSpacing(12);
  bar->addWidget(findLabel);
  bar->addWidget(FindEdit, 1);
  bar->addWidget(FindBtn);
  layout->addLayout(bar);
  Browser = new THelpBrowser(this);
  layout->addWidget(Browser, 1);
  resize(HelpWindowWidth, HelpWindowHeight);

  BackBtn->setEnabled(false);
  ForwardBtn->setEnabled(false);
  connect(Browser, &QTextBrowser::backwardAvailable, BackBtn, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, ForwardBtn, &QWidget::setEnabled);
  connect(BackBtn, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(ForwardBtn, &QPushButton::clicked, Browser, &QTextBrowser::forward);
  connect(ContentsBtn, &QPushButton::clicked, this, [this] { ShowContents(); });
  connect(FindBtn, &QPushButton::clicked, this, [this] { Find(FindEdit->text()); });
  connect(FindEdit, &QLineEdit::returnPressed, this, [this] { Find(FindEdit->text()); });
}

void THelpWindow::ShowPage(const QString& path)
{
  // The program folder is looked up at each request, so the window follows it.
  Browser->SetFolder(THelpFolder::OfProgram());
  Browser->setSource(QUrl::fromLocalFile(path));
  Present();
}

void THelpWindow::ShowContext(int32_t context)
{
  ShowPage(THelpFolder::OfProgram().PageForContext(context));
}

void THelpWindow::ShowContents()
{
  ShowPage(THelpFolder::OfProgram().ContentsPage());
}

void THelpWindow::ShowSearch()
{
  ShowContents();
  FindEdit->setFocus();
  FindEdit->selectAll();
}

void THelpWindow::ShowUsingHelp()
{
  ShowPage(THelpFolder::OfProgram().UsingHelpPage());
}

void THelpWindow::Find(const QString& words)
{
  if (words.trimmed().isEmpty()) return;
  // The results' links are relative to the folder, so a page of it must be the source first.
  if (!Browser->source().isValid()) ShowContents();
  Browser->setHtml(SearchResultsHtml(SearchHelpPages(Browser->Folder(), words), words));
  Present();
}

void THelpWindow::Present()
{
  // A dialog that runs modally blocks every window but its own and theirs: the help belongs to
  // it for as long as it shows, or its Help button would open a window nobody can use.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == this) modal = nullptr;
  if (owner_ && owner_ != modal) owner_->removeEventFilter(this);
  owner_ = modal;
  if (modal) modal->installEventFilter(this);
  winId();
  if (QWindow* own = windowHandle())
    own->setTransientParent(modal ? modal->windowHandle() : nullptr);
  show();
  raise();
  activateWindow();
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event)
{
  // Once its dialog has closed the window stays open on its own, not as a part of that dialog.
  if (watched == owner_ && event->type() == QEvent::Hide) {
    owner_->removeEventFilter(this);
    owner_ = nullptr;
    if (QWindow* own = windowHandle()) own->setTransientParent(nullptr);
  }
  return QWidget::eventFilter(watched, event);
}

THelpWindow* ExistingHelpWindow()
{
  return TheWindow().data();
}

THelpWindow& HelpWindow()
{
  if (!TheWindow()) {
    TheWindow() = new THelpWindow;
    // Freed before the application object goes, which it must not outlive.
    static const bool routine = (qAddPostRoutine(DestroyHelpWindow), true);
    (void)routine;
  }
  return *TheWindow();
}

void DestroyHelpWindow()
{
  delete TheWindow().data();
  TheWindow() = nullptr;
}

} // namespace tsx
