// File > New... (a blank circuit, a template or the open dialog) and Options > Customize >
// Templates... (the template manager).
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/templates/new_document_form.h"
#include "shell/templates/templates_form.h"

#include <QMainWindow>

namespace tsx {

void AddTemplateCommands(QMainWindow&)
{
  // New asks what to make; a blank circuit is one of the choices.
  SetCommandHandler("FileNew", [] { FileNewCommand(); });
  SetCommandHandler("OptionsTemplates", [] { OptionsTemplatesCommand(); });
}

} // namespace tsx
