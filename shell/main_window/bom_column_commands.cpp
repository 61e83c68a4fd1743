// View > Bill of Materials > Columns: shows or hides each column of the active view's bill. When
// the submenu is offered and what it ticks is its opening rule's (menu_opening.cpp).
#include "framework/document/document.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/services/bom_columns.h"

#include <QAction>
#include <QMainWindow>

namespace tsx {

void AddBoMColumnCommands(QMainWindow&)
{
  for (int c = 1; c <= BillColumnCount; ++c) {
    const TBoMColumnItem& item = BoMColumnItems[size_t(c - 1)];
    SetCommandHandler(item.viewItem, [c] {
      // Each choice turns the column over, whatever tick the item last showed.
      if (TAfxDocumentView* view = ActiveDocumentView())
        ShowBoMColumn(c, !IsBoMColumnVisible(c), *view);
    });
  }
}

} // namespace tsx
