// File > New... (a blank circuit, a template or the open dialog) and Options > Customize >
// Templates... (the template manager).
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/templates/new_document_form.h"
#include "shell/templates/templates_form.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddTemplateCommands(QMainWindow& window)
{
  // The menu's New asks what to make; a blank circuit is one of the choices.
  if (QAction* item = FindMenuItem("FileNew")) {
    item->setText(QStringLiteral("&New..."));
    QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
    QObject::connect(item, &QAction::triggered, item, [] { FileNewCommand(); });
  }
  AddMenuCommand(*OptionsCustomizeMenu(window), "OptionsTemplates", "&Templates...", "",
                 [] { OptionsTemplatesCommand(); });
}

} // namespace tsx
