// The display styles and colours of the active view: View > Style..., View > Display >
// Colours..., the Style toolbar with its three style buttons and artwork pop-up, and the hidden
// default-settings item.
#include "framework/document/document.h"
#include "shell/display/display_style.h"
#include "shell/display/style_form.h"
#include "shell/display/view_colour_dialog.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/subsystem_commands.h"

#include <QMainWindow>

namespace tsx {

namespace {

TDocumentView* ActiveStyleView()
{
  return dynamic_cast<TDocumentView*>(ActiveDocumentView());
}

// The Style toolbar's buttons and pop-up items do nothing without a document window.
void ApplyToActiveView(int16_t style)
{
  if (TDocumentView* view = ActiveStyleView()) ApplyDisplayStyle(*view, style);
}

} // namespace

void AddDisplayStyleCommands(QMainWindow&)
{
  SetCommandHandler("ViewStyle", ShowStyleDialog);
  SetCommandHandler("ViewColours", ShowColourDialog);
  SetCommandHandler("OptionsDefaultStyle", EditDefaultDisplayStyle);
  const struct
  {
    const char* command;
    int16_t style;
  } styles[] = {
      {"StyleNormal", 0},         {"StyleRealWorld", 1},   {"StylePCB", 2},
      {"PopupArtwork", 4},        {"PopupArtworkSilk", 5}, {"PopupArtworkComp", 6},
      {"PopupSolder", 8},         {"PopupSolderSilk", 9},  {"PopupComponent", 10},
      {"PopupComponentSilk", 11},
  };
  for (const auto& s : styles)
    SetCommandHandler(s.command, [n = s.style] { ApplyToActiveView(n); });
}

} // namespace tsx
