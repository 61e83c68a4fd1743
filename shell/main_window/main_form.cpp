/*
 * Builds the main window, takes the program through its start-up, opens files handed over by
 * another instance and closes down in order. The constructor creates the menu, bars, document area
 * and parts bin; the first show runs FormShow, and the first activation after it runs FormActivate
 * once. The flags shown_, activated_, FirstActivationPending, StartupInProgress and
 * ApplicationClosing keep these stages from running twice or out of order. Handed-over files go
 * through held_, whose condition is met between the end of start-up and the start of closing. On
 * closing, the documents are asked first, and after that FormClose saves state and shuts their
 * windows.
 */
#include "shell/main_window/main_form.h"

#include "framework/forms/form_installation.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/ini_locations.h"
#include "framework/app/interface_setup.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/recent_files.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/forms/form_installation.h"
#include "platform/exceptions.h"
#include "platform/text_codec.h"
#include "shell/app/open_macro.h"
#include "shell/app/single_instance.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/document_area_fill.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/startup_flags.h"
#include "shell/main_window/startup_services.h"
#include "shell/main_window/status_bar.h"
#include "shell/main_window/tools_toolbar.h"
#include "shell/main_window/window_list_menu.h"
#include "shell/options/editing_options.h"
#include "shell/options/general_options.h"
#include "shell/resources/toolbar_glyphs.h"
#include "shell/templates/template_list.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace tsx {

// Set at the start of the constructor, so it can be used while the menus and bars are still being
// built, and reset by the destructor. It does not own the window.
TMainForm* MainForm = nullptr;

namespace {

// The flag raised for the moment of one call.
template <class F> void WithFirstActivationPending(F&& f)
{
  // The earlier value is put back, not simply false, so calls can nest. An exception restores it
  // too before passing on. While the flag is up, the OpenChanged handler leaves the parts bin's
  // toolbar button alone.
  const bool before = FirstActivationPending;
  FirstActivationPending = true;
  try {
    f();
  } catch (...) {
    FirstActivationPending = before;
    throw;
  }
  FirstActivationPending = before;
}
} // namespace

// Both dimensions must reach a step: a 1280 by 720 screen misses the 768 of the first and gets 800
// by 600. An invalid QSize, with -1 for both, falls through to the designed size.
QSize MainWindowSize(QSize screen)
{
  if (screen.width() >= 1024 && screen.height() >= 768) return {1024, 768};
  if (screen.width() >= 800 && screen.height() >= 600) return {800, 600};
  return DesignedMainWindowSize;
}

// held_ gets two callbacks: how to open a path, and whether this is a moment to do so. Both read
// the form when they are called, so they may be handed over before the window is built.
TMainForm::TMainForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), arguments_(arguments),
      held_([this](const std::string& path) { BringToFront(), OpenHandedOverFile(path); },
            [this] { return activated_ && !StartupInProgress && !ApplicationClosing; })
{
  MainForm = this;
  setObjectName("MainForm");
  auto* client = new QWidget(this);
  auto* row = new QHBoxLayout(client);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  MdiClient = new QMdiArea(client);
  MdiClient->setObjectName("MdiClient");
  LibrarySplit = new TPartsBinPanel(client);
  // The stretch of 1 gives spare width to the document area, while the parts bin keeps its own.
  row->addWidget(MdiClient, 1);
  row->addWidget(LibrarySplit);
  setCentralWidget(client);

  BuildMainMenu(*this);
  AddWindowList(*MainMenuNamed(*this, "WindowMenu", "&Window"), *MdiClient);
  CoordsBar = new TCoordsBar(this);
  addToolBar(Qt::BottomToolBarArea, CoordsBar);
  // The Origin button is the Design toolbar's, but sits on the co-ordinates bar.
  auto* origin = new QAction("Origin", CoordsBar);
  origin->setObjectName("BtnToolOrigin");
  origin->setCheckable(true);
  origin->setToolTip("Origin");
  CoordsBar->BtnOrigin->setDefaultAction(origin);
  SetButtonGlyph(*origin, OriginGlyph);
  BindCommandAction(*origin, "ToolOrigin", *this);
  RegisterToolbarButton(int16_t(OriginToolButton), origin, "BtnToolOrigin");
  ConnectToolButtonDoubleClicks(*this);
  StatusBar = new TMainStatusBar(this);
  setStatusBar(StatusBar);
  SetCommandHandler("ViewPartsBin", [this] { LibrarySplit->ToggleOpen(); });
  SetCommandHandler("ViewCoords", [this] {
    CoordsBar->setVisible(!CoordsBar->isVisible());
    // The button follows the bar's actual state after the change, whether the command came from
    // the button or from the menu.
    SetButtonDown(FindToolbarItem(CoordsBarButton), CoordsBar->isVisible());
  });

  InstallDocumentForms([this](TAfxDocumentForm* form) {
    ShowDocumentWindow(*MdiClient, *MdiClient->addSubWindow(form));
  });
  KeepDocumentAreaFilled(*MdiClient);
  connect(MdiClient, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
    // The signal carries nil when no document window is active, and sub-windows that hold
    // something else are passed over.
    if (auto* form = sub ? qobject_cast<TAfxDocumentForm*>(sub->widget()) : nullptr)
      form->FormActivate();
  });
  connect(LibrarySplit, &TPartsBinPanel::OpenChanged, this, [](bool open) {
    // During the first activation the parts bin can open before the toolbars are initialised, so
    // the button is left for FirstActivationSteps to set later. The menu tick is updated either
    // way.
    if (!FirstActivationPending) SetButtonDown(FindToolbarItem(PartsBinButton), open);
    CheckMenuItem("ViewPartsBin", open);
  });
  InstallWindowHandlers();
  FormCreate();
}

TMainForm::~TMainForm()
{
  // The recent-file list is kept as the window goes.
  AfxApp.SaveState();
  // Swapping in an empty set is how the current one is obtained. The four handlers cleared below
  // capture this form and would otherwise be called on a destroyed window; the rest are put back
  // unchanged.
  TMainWindowHandlers handlers = SetMainWindowHandlers({});
  handlers.MdiClient = nullptr;
  handlers.HasActiveDocumentWindow = nullptr;
  handlers.ActiveDocumentWindowMaximised = nullptr;
  handlers.DocumentWindowCount = nullptr;
  SetMainWindowHandlers(handlers);
  ForgetMainMenu();
  // A form created since then keeps its place in the global.
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::InstallWindowHandlers()
{
  // The platform's painting and redraw switch stay as they were installed.
  TMainWindowHandlers handlers = SetMainWindowHandlers({});
  handlers.MdiClient = [this] { return static_cast<QWidget*>(MdiClient); };
  handlers.HasActiveDocumentWindow = [this] { return MdiClient->activeSubWindow() != nullptr; };
  handlers.ActiveDocumentWindowMaximised = [this] {
    QMdiSubWindow* active = MdiClient->activeSubWindow();
    return active && active->isMaximized();
  };
  handlers.DocumentWindowCount = [this] { return int(MdiClient->subWindowList().size()); };
  SetMainWindowHandlers(handlers);
}

void TMainForm::AttachInstance(TSingleInstance* instance)
{
  connect(instance, &TSingleInstance::RequestReceived, this,
          [this](const QByteArray& request) { ControlExecuteMacro(request.toStdString()); });
}

void TMainForm::ControlExecuteMacro(const std::string& request)
{
  // An empty request asks for the window alone, and a request that does not parse is ignored.
  // While a dialog is shown a path is dropped, not held for later. Otherwise it goes to held_, so
  // one that arrives during start-up can wait for RunHeldRequests.
  if (request.empty()) {
    BringToFront();
    return;
  }
  const std::optional<std::string> path = ParseOpenMacro(request);
  if (!path) return;
  if (isMinimized()) showNormal();
  if (ShownDialogCount > 0) return;
  held_.Post(*path);
}

void TMainForm::RunHeldRequests()
{
  held_.RunWhenQuiet();
}

void TMainForm::BringToFront()
{
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void TMainForm::OpenHandedOverFile(const std::string& fileName)
{
  OpeningHandedOverFile = true;
  try {
    ApplicationHook().OpenFile(fileName);
  } catch (...) {
    // The load has said what went wrong, if anything; a handed-over file fails quietly.
  }
  // Reached after success and failure alike, since the handler above lets no exception out.
  OpeningHandedOverFile = false;
}

void TMainForm::OpenDocumentFile(const std::string& fileName)
{
  TAfxDocument::TLoadOptions options;
  options.createView = true;
  options.addToRecent = true;
  // The document's view gets its window through the form installation of the constructor.
  TAfxDocument::LoadFromFile(fileName, options);
}

bool TMainForm::event(QEvent* e)
{
  // Activation comes each time the user returns to the window; FormActivate itself ignores all but
  // the first that counts.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(e);
}

void TMainForm::showEvent(QShowEvent* e)
{
  QMainWindow::showEvent(e);
  if (shown_) return;
  // Set before FormShow, so a further show event during that work returns at once. FormActivate
  // also refuses to run until this is set.
  shown_ = true;
  FormShow();
  // A desktop without a window manager may never activate the window: the start-up goes on
  // from the next event all the same.
  QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TMainForm::resizeEvent(QResizeEvent* e)
{
  QMainWindow::resizeEvent(e);
  if (!ApplicationClosing) LibrarySplit->KeepWidthInRange();
}

void TMainForm::closeEvent(QCloseEvent* e)
{
  // Every document is asked before anything starts closing: a cancelled question keeps the
  // program open with nothing lost, and the next close asks again.
  if (!ApplicationClosing && !DocumentsAgreeToClose()) {
    e->ignore();
    return;
  }
  FormClose();
  QMainWindow::closeEvent(e);
}

bool TMainForm::DocumentsAgreeToClose()
{
  // A copy, so that the loop is not disturbed if the list changes while a question is open.
  // Documents without a view are not asked, and the first refusal ends the round.
  const std::vector<TAfxDocument*> documents = DocState().DocumentList;
  for (TAfxDocument* doc : documents)
    if (!doc->Views.empty() && !doc->CanClose()) return false;
  return true;
}

void TMainForm::FormCreate()
{
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  resize(MainWindowSize(screen ? screen->geometry().size() : QSize()));
  LibrarySplit->LastOpenWidth = 240;
  LibrarySplit->SplitterDoubleClicked_ = false;
  setWindowTitle("Tessarix");
}

void TMainForm::FormShow()
{
  // Stays set until FormActivate has finished the start-up. The splash window opened next is
  // likewise closed there, so the two methods belong together.
  InterfaceSetup = true;
  ShowSplashWindow();
  CreateResourceForm();
  StartAfxApplication();
  BuildRecentFileMenu();
  LoadSolidDragOutline();
  HandOverPartsBinControls(*this);
  BuildListedLibraries();
  BuildLibraryMenu();
  SetSplashText("Reading templates...");
  ScanTemplates();
}

void TMainForm::FormActivate()
{
  // WithFirstActivationPending raises the pending flag again during the steps below, so that flag
  // cannot keep out a nested activation. activated_ does, which is why it is set before anything
  // else runs.
  if (activated_ || !shown_ || !FirstActivationPending) return;
  activated_ = true;
  bool noDocument = false;
  QString fileToOpen;
  try {
    FirstActivationSteps(noDocument, fileToOpen);
  } catch (const std::exception& failure) {
    // The wait cursor is lifted for the message and put back for the closing. StartupInProgress
    // and InterfaceSetup stay set on this path, so held_ finds its condition unmet and opens no
    // file.
    ResetWaitCursor();
    ShowMessageBox("An error occurred during startup (" + std::string(failure.what()) + "). " +
                       ApplicationTitle() + " must close down immediately.",
                   mkError, mbCancel);
    BeginWaitCursor();
    close();
    QCoreApplication::exit(1);
    return;
  }
  // With no argument this is true, and the options decide on a new document and the tip. With "-e"
  // or a file name it is false and both are skipped.
  const bool nothingGiven = !noDocument && fileToOpen.isEmpty();
  if (GeneralOptions.CreateNew && nothingGiven) {
    SetSplashText("Creating new document...");
    TWaitCursorScope wait;
    AfxApp.FileNew();
  }
  SetSplashText("");
  CloseSplashWindow();
  setEnabled(true);
  ResetWaitCursor();
  InterfaceSetup = false;
  if (GeneralOptions.StartupVorbel && nothingGiven) RequestTipOfTheDay();
  // The file is opened after the splash window has gone and InterfaceSetup is cleared, when the
  // window is ready for use. Requests held during start-up follow it.
  if (!noDocument && !fileToOpen.isEmpty()) OpenHandedOverFile(fileToOpen.toStdString());
  RunHeldRequests();
}

void TMainForm::FirstActivationSteps(bool& noDocument, QString& fileToOpen)
{
  StartupInProgress = true;
  // "-e" exactly: an empty start. Any other first argument names the file, whole.
  const QString first = arguments_.isEmpty() ? QString() : arguments_.front();
  noDocument = first == "-e";
  if (!noDocument) fileToOpen = first;
  // From here on the pending flag is down except inside the two WithFirstActivationPending calls.
  FirstActivationPending = false;
  UpdateMainWindowNow();
  ReadTipIndex();

  StatusBar->SetShown(GeneralOptions.StatusBar);
  if (GeneralOptions.StatusBar)
    ApplicationHook().UpdateMainWindowLayout();
  else
    ApplicationHook().AfterMainWindowLayout();
  UpdateMainWindowNow();

  if (GeneralOptions.AutoOpenPartsBin) {
    // A parts bin that fails to open does not stop the start-up: the exception ends here and the
    // remaining steps go on.
    try {
      WithFirstActivationPending([this] {
        if (!LibrarySplit->IsOpen()) LibrarySplit->ToggleOpen();
      });
    } catch (...) {
    }
    LibrarySplit->SplitterDoubleClicked_ = false;
  }
  WithFirstActivationPending([] { UpdateMainWindowNow(); });
  UpdateMainWindowNow();

  // The tiles' pop-ups are among the menus that the customisation registers next.
  SetPartsBinPopups();
  // The toolbars come first, as the glyph size, the stored availability and the positions set
  // below all apply to them.
  InitToolbarsAndMenus(*this);
  SetToolbarGlyphSize(LargeToolbarButtons);
  SetSplashText("Configuring interface...");
  ApplyStoredAvailability();
  LoadToolbarPositions();
  UpdateMainWindowNow();
  if (!GeneralOptions.CreateNew) ApplicationHook().DisableDocumentCommands();

  FillLibraryCombo();
  SelectFirstComboLibrary();
  LibrarySplit->SetPartsBinResize(GeneralOptions.PartsBinResize);
  CoordsBar->SetCoordinateUnits(EditingOptions.CoordMetric == MillimetreCoordinates);
  // Catches up with a parts bin opened above, whose button was left alone, and matches the
  // co-ordinates button to its bar.
  SetButtonDown(FindToolbarItem(PartsBinButton), LibrarySplit->IsOpen());
  SetButtonDown(FindToolbarItem(CoordsBarButton), CoordsBar->isVisible());
  ReadSupplierDatabase();
  UpdateMainWindowNow();
  // Lowered as the last step, so an exception in any earlier one leaves it set and the start-up
  // counts as unfinished.
  StartupInProgress = false;
}

void TMainForm::FormClose()
{
  if (ApplicationClosing) return;
  FlushLibraryCaches();
  // Saved while the window is still whole, before the document windows close.
  SaveToolbarPositions();
  BeginWaitCursor();
  // Raised before the windows close, so that resizing no longer adjusts the parts bin, no
  // handed-over file is opened and a repeated close does not ask again.
  ApplicationClosing = true;
  // The document windows go first, so that their documents go with them.
  MdiClient->closeAllSubWindows();
  DocState().ApplicationTerminating = true;
}

} // namespace tsx
