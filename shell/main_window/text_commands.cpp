/*
 * Binds the text tool, font style and default font commands to their menu items. AddTextCommands
 * installs the two dialogs and hands the options password check to the text settings before it
 * registers the handlers. Both font handlers copy the information-message option into the shared
 * shape style state just before their command runs.
 */
#include "shell/main_window/subsystem_commands.h"

#include "drawing/shapes/style_settings.h"
#include "drawing/text/font_style_command.h"
#include "drawing/text/text_tool.h"
#include "drawing/text/ui/edit_text_form.h"
#include "drawing/text/ui/font_dialog_form.h"
#include "framework/controls/toolbar_items.h"
#include "framework/forms/password_dialogs.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/tools_toolbar.h"
#include "shell/options/general_options.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace tsx {

namespace {

void TextToolClick()
{
  MakeToolCurrent(TextTool());
}

// The information message follows the general options as they stand when the command runs.
void FontStyleClick()
{
  ShapeStyleState().InfoMessages = GeneralOptions.InfoMsgs;
  FormatFontStyleCommand();
}

void DefaultFontClick()
{
  ShapeStyleState().InfoMessages = GeneralOptions.InfoMsgs;
  EditDefaultFontStyle();
}

} // namespace

void AddTextCommands(QMainWindow&)
{
  InstallEditTextDialog();
  InstallFontDialog();
  TextSettings().CheckOptionsAccess = CheckOptionsPassword;
  // The menu item that SetCommandHandler returns goes to the text tool, so that it can be ticked
  // while the tool is current.
  SetTextToolMenuItem(SetCommandHandler("ToolText", TextToolClick));
  SetCommandHandler("FormatText", FontStyleClick);
  SetCommandHandler("OptionsDefaultFont", DefaultFontClick);
}

} // namespace tsx
