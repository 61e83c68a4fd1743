// The display styles and colours of the active view: View > Style..., View > Display >
// Colours..., the Style toolbar with its three style buttons and artwork pop-up, and the hidden
// default-settings item.
#include "framework/document/document.h"
#include "shell/display/display_style.h"
#include "shell/display/style_form.h"
#include "shell/display/view_colour_dialog.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/resources/toolbar_glyphs.h"
#include "shell/services/shell_forms.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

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

void AddDisplayStyleCommands(QMainWindow& window)
{
  QMenu* view = MainMenuNamed(window, "ViewMenu", "&View");
  view->addSeparator();
  AddMenuCommand(*view, "ViewStyle", "St&yle...", "", ShowStyleDialog);
  QMenu* display = view->addMenu("&Display");
  display->menuAction()->setObjectName("ViewDisplay");
  AddMenuCommand(*display, "ViewColours", "&Colours...", "", ShowColourDialog);

  QMenu* options = MainMenuNamed(window, "OptionsMenu", "&Options");
  QMenu* defaults = SubmenuNamed(*options, "OptionsDefaultSettings", "&Default Settings");
  PlaceMenuItemBefore(
      *defaults,
      AddMenuCommand(*defaults, "OptionsDefaultStyle", "&Style...", "", EditDefaultDisplayStyle),
      "OptionsDefaultLayers");

  QToolBar* bar = MainToolbarNamed(window, "StyleToolbar", "Style");
  QAction* style = bar->addAction("Style", [] { ShowStyleDialog(); });
  style->setObjectName("StyleButton");
  style->setToolTip("Style");
  SetButtonGlyph(*style, ViewStyleGlyph);
  // The style buttons show their captions beside the picture, in room measured for them.
  const struct
  {
    const char* caption;
    int textWidth;
  } styleButtons[] = {{"Normal", 44}, {"Real World", 66}, {"Corvane Classic", 112}};
  for (int16_t n : {int16_t(0), int16_t(1), int16_t(2)}) {
    QAction* a = bar->addAction(styleButtons[n].caption, [n] { ApplyToActiveView(n); });
    a->setObjectName(QString("StyleButton%1").arg(n));
    a->setToolTip(QString::fromStdString(DisplayStyleDescription(n)));
    SetButtonGlyph(*a, DisplayStyleGlyph, styleButtons[n].textWidth);
  }
  auto* artwork = new QMenu("Artwork", bar);
  artwork->setObjectName("ArtworkPopup");
  for (int16_t n : {4, 5, 6, 8, 9, 10, 11}) {
    QAction* a = artwork->addAction(QString::fromStdString(DisplayStyleName(n)),
                                    [n] { ApplyToActiveView(n); });
    a->setObjectName(QString("ArtworkStyle%1").arg(n));
  }
  auto* artworkButton = new QToolButton(bar);
  artworkButton->setObjectName("ArtworkButton");
  artworkButton->setText("Artwork");
  artworkButton->setMenu(artwork);
  artworkButton->setPopupMode(QToolButton::InstantPopup);
  bar->addWidget(artworkButton);
  SetButtonGlyph(*artworkButton, DisplayStyleGlyph, 58);
}

} // namespace tsx
