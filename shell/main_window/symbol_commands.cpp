// The Circuit menu's symbol and numbering commands: Make Symbol, Break Symbol, Symbol Properties,
// Renumber Components and the Auto Renumber switch.
#include "pcb/circuit/symbol_commands.h"
#include "framework/document/document.h"
#include "pcb/circuit/numbering.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>
#include <QMenu>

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

void AddSymbolCommands(QMainWindow& window)
{
  QMenu* menu = MainMenuNamed(window, "CircuitMenu", "&Circuit");
  menu->addSeparator();
  // The selection enables these three as it changes.
  AddMenuCommand(*menu, "SymbolMakeSymbol", "&Make Symbol", "", [] { MakeSymbolFromSelection(); });
  AddMenuCommand(*menu, "SymbolBreakSymbol", "&Break Symbol", "", [] { BreakSelectedSymbols(); });
  AddMenuCommand(*menu, "SymbolProperties", "Symbol &Properties...", "",
                 [] { ShowSymbolPropertiesDialog(); });
  menu->addSeparator();
  QAction* renumber = AddMenuCommand(*menu, "DesignToolsAutoID", "&Renumber Components", "",
                                     [] { RenumberActiveDocument(); });
  QAction* automatic = AddMenuCommand(*menu, "DesignToolsAutoNum", "&Auto Renumber", "", [] {
    TNumberingSwitches& s = NumberingSwitches();
    s.AutoNumberComponents = !s.AutoNumberComponents;
  });
  automatic->setCheckable(true);
  // On opening: Renumber Components needs objects on the active page; the switch shows its tick.
  QObject::connect(menu, &QMenu::aboutToShow, automatic, [renumber, automatic] {
    const TAfxDocument* doc = ActiveDocument();
    renumber->setEnabled(doc && doc->FirstPage() && !doc->FirstPage()->Objects.empty());
    automatic->setChecked(NumberingSwitches().AutoNumberComponents);
  });
}

} // namespace tsx
