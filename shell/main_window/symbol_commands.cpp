// The Circuit menu's symbol and numbering commands: Make Symbol, Break Symbol, Symbol Properties,
// Renumber Components and the Auto Renumber switch.
#include "pcb/circuit/symbol_commands.h"
#include "framework/document/document.h"
#include "pcb/circuit/numbering.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>

namespace tsx {

namespace {

// The active document's symbols are renumbered after their gates are linked afresh, with the
// question first and one undo step.
void RenumberActiveDocument()
{
  TAfxDocument* doc = ActiveDocument();
  if (!doc || !doc->FirstPage() || doc->FirstPage()->Objects.empty()) return;
  LinkComponentParts(*doc);
  RenumberComponents(*doc, true, true);
}

} // namespace

void AddSymbolCommands(QMainWindow&)
{
  // The selection enables these three as it changes.
  SetCommandHandler("LibraryMakeSymbol", [] { MakeSymbolFromSelection(); });
  SetCommandHandler("LibraryBreakSymbol", [] { BreakSelectedSymbols(); });
  SetCommandHandler("LibrarySymbolProperties", [] { ShowSymbolPropertiesDialog(); });
  SetCommandHandler("DesignToolsAutoID", [] { RenumberActiveDocument(); });
  SetCommandHandler("DesignToolsAutoNum", [] {
    TNumberingSwitches& s = NumberingSwitches();
    s.AutoNumberComponents = !s.AutoNumberComponents;
  });
}

} // namespace tsx
