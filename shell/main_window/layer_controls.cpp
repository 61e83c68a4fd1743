/*
 * Turns clicks on the layer buttons and choices in the active-layer box into changes of the active
 * view's visible layers, current layer and selection. ConnectLayerControls binds the toolbar items
 * to their commands and has a shared event filter record Shift and Ctrl at the mouse press, which
 * LayerButtonClick reads when the click follows. A checkable button has already flipped by the
 * time its handler runs, so the handlers set it back wherever the layer's visibility does not
 * follow. A change of visibility here is followed by a refresh of the parts bin. The box keeps its
 * choice in ActiveLayerBoxEntry, from which its display is set.
 */
#include "shell/main_window/layer_controls.h"

#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_layers.h"
#include "platform/qt_colour.h"
#include "shell/document/view_controls.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/selection_commands.h"
#include "shell/options/general_options.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QWidgetAction>

namespace tsx {

// The fourth value of a row is the layer number passed to the view: button 412, Solder Side, works
// on layer 4. The row order is also the order of BoxCaptions, so the two lists must change
// together.
const TLayerButtonItem LayerButtonItems[9] = {
    {410, "BtnLayerGraphic", "Graphic Backdrop", 1, "LayerGraphic"},
    {411, "BtnLayerSilkBack", "Silk Screen (Back)", 2, "LayerSilkBack"},
    {412, "BtnLayerSolder", "Solder Side", 4, "LayerSolder"},
    {413, "BtnLayerComponent", "Component Side", 8, "LayerComponent"},
    {414, "BtnLayerThrough", "Through Both Sides", 9, "LayerThrough"},
    {415, "BtnLayerSilkFront", "Silk Screen (Front)", 11, "LayerSilkFront"},
    {ComponentsLayerButton, "BtnLayerRW", "Components", 13, "LayerComponents"},
    {416, "BtnLayerDesign1", "Graphic Design", 14, "LayerDesign1"},
    {454, "BtnLayerSchematic", "Circuit Diagram", 15, "LayerSchematic"},
};

namespace {

constexpr const char* ActiveLayerKept = "You cannot disable the active layer";

// The box's entries in order, as the layer buttons name their layers.
constexpr const char* BoxCaptions[] = {
    "Graphic Backdrop", "Silk Screen (Back)", "Solder Side",
    "Component Side",   "Through Both Sides", "Silk Screen (Front)",
    "Components",       "Graphic Design",     "Circuit Diagram",
};

// Nil without a document window. The handlers below ask for the view through this, so each of them
// has to deal with nil.
TAfxDocumentView* LayerView()
{
  return DocumentWindowCount() > 0 ? ActiveDocumentView() : nullptr;
}

// The layer button a command runs for: the one clicked, which has toggled itself; run any other
// way, the button is toggled as a click would.
QAction* ClickedButton(int16_t command)
{
  QAction* button = FindToolbarItem(command);
  if (!button) return nullptr;
  // setChecked does not emit triggered, so the command is not run a second time by this.
  // Afterwards the checked state is the wanted new one in both cases, which LayerButtonClick
  // relies on.
  if (CommandSender() != button) button->setChecked(!button->isChecked());
  return button;
}

void RefreshPartsBinWithStyle()
{
  RefreshPartsBin();
  UpdatePartsBinDisplayStyle();
}

// The selection goes, as it may now lie on a hidden layer.
void DropSelection(TAfxDocumentView& view)
{
  view.ClearSelection();
  view.NotifySelectionChanged();
}

// Works from the view's own visibility, not from the button's checked state. The selection is
// dropped last, once the layer has changed and the form is repainted.
void ToggleLayer(TAfxDocumentView& view, int16_t layer)
{
  view.SetLayerVisible(layer, !view.IsLayerVisible(layer));
  view.UpdateLayerControls();
  view.RepaintForm();
  DropSelection(view);
}

class TPressWatcher : public QObject
{
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::MouseButtonPress) {
      const Qt::KeyboardModifiers m = static_cast<QMouseEvent*>(event)->modifiers();
      // Each press overwrites the whole record, so a plain press clears the Shift or Ctrl of an
      // earlier one.
      LastLayerButtonPress() = {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier)};
    }
    // The base filter returns false, so the press still reaches the button and becomes a click.
    return QObject::eventFilter(watched, event);
  }
};

// Entries 1 to 5 and 8 carry a swatch of their layer's colour.
int SwatchLayer(int entry)
{
  switch (entry) {
  case 1:
    return 2;
  case 2:
    return 4;
  case 3:
    return 8;
  case 4:
    return 9;
  case 5:
    return 11;
  case 8:
    return 14;
  default:
    return -1;
  }
}

// Without a document window the copper entries show fixed colours, and the design layer's swatch
// is blank.
QColor SwatchColour(int entry, const QColor& background)
{
  // The entry must be one for which SwatchLayer gives a layer: its -1, cast to size_t, would index
  // far outside LayerColours. The paint method checks this before it asks for a colour.
  if (TAfxDocumentView* view = LayerView())
    return ToQColor(view->LayerColours[size_t(SwatchLayer(entry))]);
  static const QColor fixed[] = {Qt::black, QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                 Qt::black};
  // Entry 2, Solder Side, takes fixed[1], which is red.
  return entry >= 1 && entry <= 5 ? fixed[entry - 1] : background;
}

constexpr int SwatchRight = 24;
constexpr int SwatchTextLeft = 28;
constexpr int PlainTextLeft = 2;

// Draws an entry both in the drop-down list and in the closed box, whose paintEvent calls paint
// directly.
class TSwatchDelegate : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const int entry = index.row();
    const QRect r = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& p = option.palette;
    painter->save();
    painter->fillRect(r, selected ? p.highlight() : p.base());
    const bool swatch = SwatchLayer(entry) >= 0;
    if (swatch) {
      // The box covers pixels 1 to 23 from the left edge and the text starts at 28, which leaves a
      // gap of four pixels. drawRect's outline reaches one pixel beyond the rectangle's width and
      // height, hence the adjustment by -1 below.
      const QRect box(r.left() + 1, r.top() + 1, SwatchRight - 1, r.height() - 2);
      painter->setPen(p.color(QPalette::Text));
      painter->setBrush(SwatchColour(entry, p.color(QPalette::Base)));
      painter->drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter->setPen(p.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect text = r.adjusted(swatch ? SwatchTextLeft : PlainTextLeft, 1, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    const int dpi = option.widget ? option.widget->logicalDpiY() : 96;
    // Sixteen pixels at 96 dpi, scaled to the screen: at 144 dpi the row is 24 high.
    s.setHeight(16 * dpi / 96);
    s.setWidth(s.width() + SwatchTextLeft);
    return s;
  }
};

} // namespace

TLayerButtonPress& LastLayerButtonPress()
{
  static TLayerButtonPress press;
  return press;
}

void WatchLayerButtonPresses(QToolBar& toolbar, QAction& button)
{
  // One watcher serves all the buttons, as they share one record of the modifiers. It belongs to
  // the application, so it outlives any single toolbar.
  static TPressWatcher* watcher = new TPressWatcher(qApp);
  if (QWidget* w = toolbar.widgetForAction(&button)) w->installEventFilter(watcher);
}

void LayerButtonClick(QAction& button, int16_t layer)
{
  TAfxDocumentView* view = LayerView();
  if (!view) {
    button.setChecked(false);
    return;
  }
  const TLayerButtonPress press = LastLayerButtonPress();
  // Shift is tested first, so with both keys held the layer becomes active and the selection stays
  // where it is.
  if (press.Shift) {
    view->SetCurrentLayer(layer);
    if (view->IsLayerVisible(layer)) {
      // The click toggled the button; the layer stays shown.
      SetButtonDown(&button, true);
      return;
    }
    view->SetLayerVisible(layer, true);
    view->UpdateLayerControls();
    view->RepaintForm();
    DropSelection(*view);
    RefreshPartsBinWithStyle();
    return;
  }
  if (press.Ctrl) {
    // Ctrl leaves the visibility alone, so the button's own toggle is undone from the view's
    // state.
    SetButtonDown(&button, view->IsLayerVisible(layer));
    SendSelectionToLayer(layer);
    return;
  }
  // An unchecked button here means that the click asks to hide the layer. The current layer has to
  // stay visible, so the button is pressed again and the user is told.
  if (layer == view->CurrentLayer && !button.isChecked()) {
    SetButtonDown(&button, true);
    ShowInformationMessage(ActiveLayerKept);
    return;
  }
  ToggleLayer(*view, layer);
  // Two toolbar buttons stand for the components layer. The one that was not clicked is set to
  // match; ComponentsButtonClick does the same in the other direction.
  if (&button == FindToolbarItem(ComponentsLayerButton))
    SetButtonDown(FindToolbarItem(ComponentsButton), view->IsLayerVisible(layer));
  RefreshPartsBinWithStyle();
}

void ComponentsButtonClick(QAction& button)
{
  TAfxDocumentView* view = LayerView();
  if (!view) {
    button.setChecked(false);
    return;
  }
  if (view->CurrentLayer == RealWorldLayer && !button.isChecked()) {
    SetButtonDown(&button, true);
    ShowInformationMessage(ActiveLayerKept);
    return;
  }
  ToggleLayer(*view, RealWorldLayer);
  SetButtonDown(FindToolbarItem(ComponentsLayerButton), view->IsLayerVisible(RealWorldLayer));
  RefreshPartsBinWithStyle();
}

void ActiveLayerBoxClick(int entry)
{
  TAfxDocumentView* view = LayerView();
  if (!view || entry < 0 || entry >= int(std::size(ActiveLayerBoxLayers))) return;
  const auto layer = int16_t(ActiveLayerBoxLayers[entry]);
  // A hidden layer is shown before it becomes active. The selection is kept here, unlike in
  // ToggleLayer, because the question below is about moving it.
  if (!view->IsLayerVisible(layer)) {
    view->SetLayerVisible(layer, true);
    view->UpdateLayerControls();
    view->RepaintForm();
    RefreshPartsBinWithStyle();
  }
  if (!view->Selection.empty() &&
      ShowMessageBox("Place the currently selected items on the new active layer?", mkQuestion,
                     mbYes | mbNo) == mrYes)
    SendSelectionToLayer(layer);
  // The question may have closed the window.
  view = LayerView();
  if (view && view->CurrentLayer != layer) view->SetCurrentLayer(layer);
  ActiveLayerBoxEntry = entry;
  ShowActiveLayerBoxEntry();
  TActiveLayerBox* box = ActiveLayerBoxControl();
  if (box && QApplication::focusWidget() == box) ApplicationHook().CloseDropDowns();
}

TActiveLayerBox::TActiveLayerBox(QWidget* parent) : QComboBox(parent)
{
  setObjectName("cboActive");
  setToolTip(QStringLiteral("Active Layer"));
  setItemDelegate(new TSwatchDelegate(this));
  for (const char* caption : BoxCaptions)
    addItem(QString::fromLatin1(caption));
  // The remembered entry is set before the signal is connected. QComboBox emits activated for a
  // user's choice and not for setCurrentIndex, so ShowActiveLayerBoxEntry does not run the click
  // either.
  setCurrentIndex(ActiveLayerBoxEntry);
  setMinimumContentsLength(18);
  connect(this, &QComboBox::activated, this, [](int entry) { ActiveLayerBoxClick(entry); });
}

void TActiveLayerBox::paintEvent(QPaintEvent*)
{
  QStylePainter painter(this);
  QStyleOptionComboBox frame;
  initStyleOption(&frame);
  frame.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, frame);
  if (currentIndex() < 0) return;
  QStyleOptionViewItem item;
  item.initFrom(this);
  item.rect =
      style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
  // Without the selected state the delegate paints with the base and text colours, so the closed
  // box does not look highlighted.
  item.state &= ~QStyle::State_Selected;
  itemDelegate()->paint(&painter, item, model()->index(currentIndex(), modelColumn()));
}

TActiveLayerBox* ActiveLayerBoxControl()
{
  auto* action = qobject_cast<QWidgetAction*>(FindToolbarItem(int16_t(ActiveLayerBox)));
  // The class declares no Q_OBJECT, so qobject_cast cannot tell it from a plain QComboBox;
  // dynamic_cast can.
  return action ? dynamic_cast<TActiveLayerBox*>(action->defaultWidget()) : nullptr;
}

void ShowActiveLayerBoxEntry()
{
  TActiveLayerBox* box = ActiveLayerBoxControl();
  if (!box) return;
  box->setCurrentIndex(ActiveLayerBoxEntry);
  // Setting the same index again repaints nothing, yet the swatch colours may differ in another
  // view.
  box->update();
}

void ConnectLayerControls()
{
  // Every layer button is watched, Components included. The loop after this one leaves that button
  // out, because its command is shared and bound separately below.
  for (const TLayerButtonItem& b : LayerButtonItems) {
    QAction* button = FindToolbarItem(b.Command);
    if (!button) continue;
    if (auto* bar = qobject_cast<QToolBar*>(button->parent())) WatchLayerButtonPresses(*bar, *button);
  }
  for (const TLayerButtonItem& b : LayerButtonItems) {
    if (b.Command == ComponentsLayerButton) continue;
    // The handlers keep the numbers and look the button up at each run, so they hold no pointer to
    // a toolbar action.
    const int16_t command = b.Command;
    const int16_t layer = b.Layer;
    SetCommandHandler(b.TableCommand, [command, layer] {
      if (QAction* button = ClickedButton(command)) LayerButtonClick(*button, layer);
    });
  }
  // The Standard toolbar's Components button and the Layers toolbar's share their command;
  // Shift and Ctrl only count on the latter.
  SetCommandHandler("LayerComponents", [] {
    QAction* standard = FindToolbarItem(ComponentsButton);
    if (standard && CommandSender() == standard) {
      ComponentsButtonClick(*standard);
      return;
    }
    if (QAction* button = ClickedButton(ComponentsLayerButton))
      LayerButtonClick(*button, RealWorldLayer);
  });
  // Run as a command, the box drops its list down for the choice.
  SetCommandHandler("ActiveLayer", [] {
    if (TActiveLayerBox* box = ActiveLayerBoxControl()) box->showPopup();
  });
}

} // namespace tsx
