#pragma once
// The layer buttons, the Components button and the active-layer box: what a click on each does to
// the active view's layers and selection, and the box itself, which a toolbar hosts.
#include <QComboBox>

#include <cstdint>

class QAction;
class QMainWindow;
class QToolBar;

namespace tsx {

// The layer buttons in toolbar order, each with its command number, its table command and the
// layer it shows.
struct TLayerButtonItem
{
  int16_t Command;
  const char* Name;
  const char* Caption;
  int16_t Layer;
  const char* TableCommand;
};
extern const TLayerButtonItem LayerButtonItems[9];
constexpr int16_t ComponentsLayerButton = 419;
constexpr int16_t ComponentsButton = 116;

// Shift and Ctrl as the last press on any layer button found them; the click that follows reads
// them.
struct TLayerButtonPress
{
  bool Shift = false;
  bool Ctrl = false;
};
TLayerButtonPress& LastLayerButtonPress();
// Keeps the modifiers of every mouse press on the button's widgets for the click.
void WatchLayerButtonPresses(QToolBar& toolbar, QAction& button);

// The click on a layer button that has just toggled itself (its checked state is the new one):
// Shift makes the layer active, Ctrl sends the selection to it, else its visibility toggles.
void LayerButtonClick(QAction& button, int16_t layer);
// The Standard toolbar's Components button: the real-world components layer shown or hidden.
void ComponentsButtonClick(QAction& button);
// A choice of entry 0 to 8 in the active-layer box.
void ActiveLayerBoxClick(int entry);

// The active-layer box: the nine layers, most with a swatch of the active view's colour.
class TActiveLayerBox : public QComboBox
{
public:
  explicit TActiveLayerBox(QWidget* parent = nullptr);

protected:
  // The closed box draws its entry as the drop-down does, swatch and all.
  void paintEvent(QPaintEvent* event) override;
};
// The box (the toolbar item of ActiveLayerBox), or nil while there is none.
TActiveLayerBox* ActiveLayerBoxControl();
// The box shows the remembered entry and the active view's colours.
void ShowActiveLayerBoxEntry();

// The command table's layer buttons, Components button and active-layer box run the clicks
// above; once per window, after its toolbars.
void ConnectLayerControls();

} // namespace tsx
