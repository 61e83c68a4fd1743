#include "shell/main_window/subsystem_commands.h"

#include "drawing/shapes/style_settings.h"
#include "drawing/text/font_style_command.h"
#include "drawing/text/text_tool.h"
#include "drawing/text/ui/edit_text_form.h"
#include "drawing/text/ui/font_dialog_form.h"
#include "framework/controls/toolbar_items.h"
#include "framework/forms/password_dialogs.h"
#include "shell/main_window/command_numbers.h"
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

void AddTextCommands(QMainWindow& window)
{
  InstallEditTextDialog();
  InstallFontDialog();
  TextSettings().CheckOptionsAccess = CheckOptionsPassword;

  QMenu* draw = MainMenuNamed(window, "DrawMenu", "D&raw");
  QAction* tool = AddMenuCommand(*draw, "ToolText", "&Text", "", TextToolClick);
  tool->setCheckable(true);
  SetTextToolMenuItem(tool);
  AddMenuCommand(*draw, "FormatText", "&Font...", "Ctrl+F5", FontStyleClick);
  AddMenuCommand(*draw, "OptionsDefaultFont", "Default F&ont...", "", DefaultFontClick);

  QToolBar* bar = MainToolbarNamed(window, "DrawingToolbar", "Drawing");
  QAction* button = bar->addAction("Text");
  button->setObjectName("BtnText");
  button->setCheckable(true);
  QObject::connect(button, &QAction::triggered, button, TextToolClick);
  RegisterToolbarButton(TextToolButton, button, "BtnText");
  QAction* font = bar->addAction("Font");
  font->setObjectName("BtnFontStyle");
  QObject::connect(font, &QAction::triggered, font, FontStyleClick);
  RegisterToolbarButton(int16_t(FontStyleButton), font, "BtnFontStyle");
}

} // namespace tsx
