// Design > Circuit > Make PCB... and its button on the circuit toolbar: the active circuit
// diagram becomes a new PCB layout. The conversion asks the shell for the information-message
// option, the finished layout's display style and the new window's size.
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "import/make_pcb/make_pcb.h"
#include "import/make_pcb/make_pcb_shell_service.h"
#include "shell/display/display_style.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/general_options.h"
#include "shell/resources/toolbar_glyphs.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

namespace tsx {

namespace {

class TShellMakePcbService : public TMakePcbShellService
{
public:
  bool InfoMessagesOn() override { return GeneralOptions.InfoMsgs; }
  void ApplyDisplayStyle(TAfxDocumentView& view, int16_t style) override
  {
    if (auto* v = dynamic_cast<TDocumentView*>(&view)) tsx::ApplyDisplayStyle(*v, style);
  }
  void MaximiseView(TAfxDocumentView& view) override
  {
    auto* form = dynamic_cast<TAfxDocumentForm*>(view.Form);
    if (auto* window = form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr)
      window->showMaximized();
  }
};

void DesignCircuitMakePCBClick()
{
  MakePcbFromCircuit(ActiveDocument());
}

} // namespace

void AddMakePcbCommands(QMainWindow&)
{
  InstallMakePcbShellService(std::make_unique<TShellMakePcbService>());
  SetCommandHandler("DesignCircuitMakePCB", [] { DesignCircuitMakePCBClick(); });
}

} // namespace tsx
