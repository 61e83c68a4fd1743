/*
 * Answers the framework's calls by handing them to the main window's bars, the circuit services
 * and the shell's forms. The bars are looked up at each call, so a call made while there is no
 * window has no effect on them. Points from a view are measured from its page's origin before the
 * co-ordinates bar gets them. A progress display runs from ShowProgress to HideProgress, which
 * switch the status prompts off and on again. InitUserHookUnit makes the hook and hands it to the
 * framework.
 */
#include "shell/hook/user_hook.h"

#include "framework/app/form_placement.h"
#include "framework/app/interface_setup.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "shell/hook/hook_access.h"
#include "shell/hook/low_resources.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/mdi_arrange.h"
#include "shell/main_window/startup_services.h"
#include "shell/main_window/status_bar.h"
#include "shell/options/settings_loader.h"
#include "shell/services/circuit_services.h"
#include "shell/services/shell_forms.h"

#include <memory>

namespace tsx {

TUserHook* UserHook = nullptr;

namespace {
// The point relative to the co-ordinate origin of the page the view shows.
TPoint RelativeToOrigin(TAfxDocumentView* view, TPoint point)
{
  const TAfxDocumentPage* page = view ? view->GetPage() : nullptr;
  // With the origin at (100, 100), the point (250, 120) becomes (150, 20). Without a view or a
  // page the point stays as it came.
  return page ? point - page->Origin : point;
}
} // namespace

// ---- Start-up and forms --------------------------------------------------------------------

void TUserHook::LoadSettings(TIniFile& config)
{
  LoadStartupSettings(config);
}

void TUserHook::ReservedB(void*) {}

void TUserHook::PositionForm(QWidget* form)
{
  CentreOverMainForm(form);
}

// ---- Status line, co-ordinates and progress ------------------------------------------------

void TUserHook::ShowStatusText(const std::string& text)
{
  // Prompts are dropped, not kept for later, while they are switched off, as they are during a
  // progress display.
  if (!StatusPromptsEnabled) return;
  if (TMainStatusBar* bar = MainStatusBar()) bar->ShowStatusText(text);
}

void TUserHook::ViewMouseMove(TAfxDocumentView* view, TPoint point)
{
  // The base class handles the move first; the bar then shows the same point measured from the
  // origin.
  TAfxHook::ViewMouseMove(view, point);
  if (TCoordsBar* bar = MainCoordsBar()) bar->ShowPointerPosition(RelativeToOrigin(view, point));
}

void TUserHook::UpdateMainWindowLayout()
{
  // Qt's main window keeps its status bar under the bottom toolbar area: the bar only has to be
  // the window's status bar.
  if (MainForm && MainForm->StatusBar && MainForm->statusBar() != MainForm->StatusBar)
    MainForm->setStatusBar(MainForm->StatusBar);
}

void TUserHook::AfterMainWindowLayout() {}

void TUserHook::ShowLibraryStatus(const std::string& text)
{
  // The splash window is up only while the start-up sets up the interface.
  if (InterfaceSetup) SetSplashText(text);
}

void TUserHook::ShowSnapIndicator(bool on, const std::string&)
{
  // Only the on state reaches the bar; the text that comes with it is not used.
  if (TCoordsBar* bar = MainCoordsBar()) bar->ShowSnapIndicator(on);
}

void TUserHook::ShowProgress(const std::string& text)
{
  // Keeps prompts from overwriting the progress display. CompleteProgress does not switch them on
  // again, so every ShowProgress needs a HideProgress after it.
  DisableStatusPrompts();
  if (TMainStatusBar* bar = MainStatusBar()) bar->ShowProgress(text);
}

void TUserHook::SetProgressMax(int16_t maximum)
{
  // Maximum and position are 16-bit: a task of more than 32767 steps must be scaled down by the
  // caller.
  if (TMainStatusBar* bar = MainStatusBar()) bar->SetProgressMax(maximum);
}

void TUserHook::SetProgressPosition(int16_t position, const std::string& text)
{
  if (TMainStatusBar* bar = MainStatusBar()) bar->SetProgressPosition(position, text);
}

void TUserHook::CompleteProgress()
{
  if (TMainStatusBar* bar = MainStatusBar()) bar->CompleteProgress();
}

void TUserHook::StepProgress()
{
  if (TMainStatusBar* bar = MainStatusBar()) bar->StepProgress();
}

void TUserHook::StepProgressText(const std::string& text)
{
  if (TMainStatusBar* bar = MainStatusBar()) bar->StepProgressText(text);
}

void TUserHook::SetProgressText(const std::string& text)
{
  if (TMainStatusBar* bar = MainStatusBar()) bar->SetProgressText(text);
}

void TUserHook::HideProgress()
{
  if (TMainStatusBar* bar = MainStatusBar()) bar->HideProgress();
  // Done even when there is no bar, so that prompts do not stay off once the window is gone.
  EnableStatusPrompts();
}

void TUserHook::ViewMouseDown(TAfxDocumentView* view, TPoint point)
{
  // The reference point is kept relative to the origin, like the pointer position, so the two can
  // be compared.
  if (TCoordsBar* bar = MainCoordsBar()) bar->SetReferencePoint(RelativeToOrigin(view, point));
}

void TUserHook::OriginChanged(TAfxDocumentView*, TPoint)
{
  // A reference point measured from the old origin means nothing after the move, so it goes back
  // to the new origin itself.
  if (TCoordsBar* bar = MainCoordsBar()) bar->SetReferencePoint({0, 0});
}

// ---- Layers --------------------------------------------------------------------------------

int16_t TUserHook::GetTextLayer()
{
  const TAfxDocumentView* view = ActiveDocumentView();
  // New text goes on the layer the active view works on; with no view open it is layer 14.
  return view ? view->CurrentLayer : GraphicDesignLayer;
}

int16_t TUserHook::GetDrawingLayer()
{
  // Goes through the virtual call, so a class that overrides GetTextLayer changes the drawing
  // layer too.
  return GetTextLayer();
}

int16_t TUserHook::GetPictureLayer()
{
  // Fixed, whatever layer the view works on. A pasted picture can therefore land on a layer the
  // view hides, which the paste code asks the user about.
  return GraphicDesignLayer;
}

std::string TUserHook::GetLayerName(int16_t layer)
{
  // Several numbers share a name: 4 and 5 both give the solder side. A number without a case, such
  // as 3 or 12, gives an empty string.
  switch (layer) {
  case 0:
  case 16:
  case 17:
    return "system layer";
  case 1:
    return "graphic backdrop layer";
  case 2:
    return "back silk screen layer";
  case 4:
  case 5:
    return "solder side layer";
  case 8:
    return "component side layer";
  case 9:
    return "through layer";
  case 11:
    return "front silk screen layer";
  case 13:
    return "real world component layer";
  case 14:
    return "graphic design layer";
  case 15:
    return "circuit diagram layer";
  default:
    return {};
  }
}

int16_t TUserHook::GetDefaultLayer(const TAfxClass* cls, int16_t layer)
{
  // Without a class there is nothing to look up, and the caller's layer comes back unchanged.
  return cls ? CircuitServices().DefaultLayerForClass(*cls, layer) : layer;
}

int16_t TUserHook::GetPrintLayerA()
{
  return PrintLayerA;
}

int16_t TUserHook::GetPrintLayerB()
{
  return PrintLayerB;
}

// ---- Customisation dialogs and display styles ----------------------------------------------

QImage* TUserHook::GetToolbarGlyphs()
{
  return ShellForms().ToolbarGlyphs();
}

void TUserHook::ShowToolbarDescription()
{
  // The flag tells the two descriptions apart: false for the toolbar, true for one of its buttons.
  // The menu pair below works the same way.
  ShellForms().ShowToolbarDescription(false);
}

void TUserHook::ShowToolbarButtonDescription()
{
  ShellForms().ShowToolbarDescription(true);
}

void TUserHook::ShowMenuDescription()
{
  ShellForms().ShowMenuDescription(false);
}

void TUserHook::ShowMenuItemDescription()
{
  ShellForms().ShowMenuDescription(true);
}

QImage* TUserHook::GetPatternPicture()
{
  return ShellForms().PatternPicture();
}

bool TUserHook::IsToolbarOptionsDialogOpen()
{
  return ShellForms().ToolbarOptionsDialogOpen();
}

bool TUserHook::IsMenuOptionsDialogOpen()
{
  return ShellForms().MenuOptionsDialogOpen();
}

int16_t TUserHook::GetViewDisplayStyle(TAfxDocumentView* view)
{
  return ShellForms().ViewDisplayStyle(view);
}

void TUserHook::GetDisplayStyleSettings(TAfxDocumentView* view, int16_t style)
{
  ShellForms().ApplyDisplayStyleSettings(view, style);
}

void TUserHook::HelpAbout()
{
  ShellForms().ShowAboutBox();
}

// ---- Window arrangement --------------------------------------------------------------------

void TUserHook::WindowCascade()
{
  if (MainForm) CascadeMdiWindows(MainForm->MdiClient);
}

void TUserHook::WindowTileHorizontally()
{
  if (MainForm) TileMdiWindows(MainForm->MdiClient, true);
}

void TUserHook::WindowTileVertically()
{
  if (MainForm) TileMdiWindows(MainForm->MdiClient, false);
}

void InitUserHookUnit()
{
  // Made once and kept to the end: the framework may ask the hook until the last moment.
  static std::unique_ptr<TUserHook> hook;
  // A repeated call keeps the same object, and with it the last dialog folder it remembers, but
  // still resets the warning and works out the paste formats again.
  if (!hook) hook = std::make_unique<TUserHook>();
  UserHook = hook.get();
  // The framework calls through InstalledHook, while the program uses UserHook; both point to the
  // one object, which the static pointer owns.
  InstalledHook = UserHook;
  ResetLowResourcesWarning();
  UpdateAcceptedPasteFormats();
}

} // namespace tsx
