/*
 * Lets the user choose the visible layers and the active layer of a view. The dialog works on
 * copies, Ticks and ChosenLayer, which the two row painters and the click handlers share; the view
 * is written only on OK. Rows of the list, rows of the combo box and entries of Ticks all use the
 * same index into LayerRows, so the tables of texts and swatches must keep that order. Throughout,
 * the active layer is kept from being hidden.
 */
#include "pcb/copper/ui/layers_dialog.h"

#include "drawing/shapes/style_settings.h"
#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/button_glyph.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/forms/password_dialogs.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "platform/muldiv.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace tsx {

namespace {

constexpr int32_t LayersHelpContext = 1413;
constexpr std::array<const char*, LayerRows.size()> RowTexts{
    "Graphic Backdrop", "Silk Screen (Back)", "Solder Side",
    "Component Side",   "Through Both Sides", "Silk Screen (Front)",
    "Real Components",  "Graphic Design",     "Circuit Diagram"};
// The colour entry each row's swatch shows; -1 for none.
constexpr std::array<int, LayerRows.size()> SwatchEntries{-1, 2, 4, 8, 9, 11, -1, -1, 14};

QColor ToQColor(TColor c)
{
  // The lowest byte is red, then green, then blue: 0x0000FF gives pure red and 0xFF0000 pure blue.
  return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

// Rows with a check box (an X when ticked) and the layer's name; the active layer's in grey.
class TLayerRowDelegate : public QStyledItemDelegate
{
public:
  // The dialog is both the parent and the source of the ticks, so every repaint shows their
  // present state without any item data being updated.
  TLayerRowDelegate(TEditLayersDlg& dialog) : QStyledItemDelegate(&dialog), dialog_(dialog) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const int row = index.row();
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    // The selection colour wins over the grey of the active layer, so a selected active row is not
    // grey.
    const QColor c = selected ? option.palette.highlightedText().color()
                     : LayerRows[size_t(row)] == dialog_.ChosenLayer
                         ? option.palette.color(QPalette::Disabled, QPalette::Text)
                         : option.palette.text().color();
    p->setPen(c);
    // Centres the 13 pixel box in the row: at a height of 24 it starts 5 pixels down. It covers x
    // from 2 to 14, which the click test in eventFilter has to match.
    const int top = r.top() + (r.height() - 13) / 2;
    const QRect box(r.left() + 2, top, 13, 13);
    p->drawRect(box.adjusted(0, 0, -1, -1));
    if (dialog_.Ticks[size_t(row)]) {
      p->drawLine(box.left() + 1, box.top() + 1, box.right() - 1, box.bottom() - 1);
      p->drawLine(box.left(), box.bottom() - 1, box.right() - 1, box.top());
    }
    DrawToolbarItemGlyph(*p, QPoint(r.left() + 20, r.top() + (r.height() - 22) / 2),
                         LayerButtonCommand(LayerRows[size_t(row)]));
    // Sets the pen again, so that the text colour does not depend on what drawing the glyph leaves
    // in the painter.
    p->setPen(c);
    p->drawText(QRect(r.left() + 48, top, r.width() - 48, 13 + 4), Qt::AlignLeft | Qt::AlignTop,
                index.data().toString());
  }
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
  {
    // The 22 pixel glyph needs this height, and the list's minimum height is reckoned from the
    // same 24.
    return {QStyledItemDelegate::sizeHint(o, i).width(), 24};
  }

private:
  TEditLayersDlg& dialog_;
};

// The active-layer list: a colour swatch for the copper, silk and circuit layers.
class TActiveLayerDelegate : public QStyledItemDelegate
{
public:
  TActiveLayerDelegate(TAfxDocumentView& view, int height, QObject* parent)
      : QStyledItemDelegate(parent), view_(view), height_(height)
  {
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    int textX = 2;
    const int entry = SwatchEntries[size_t(index.row())];
    if (entry >= 0) {
      p->setBrush(ToQColor(view_.LayerColours[size_t(entry)]));
      p->drawRect(QRect(r.left() + 1, r.top() + 1, 23, r.height() - 3));
      p->setBrush(Qt::NoBrush);
      // Moves the text clear of the swatch, which ends at about x 24; rows without a swatch start
      // at 2.
      textX = 28;
    }
    p->drawText(r.adjusted(textX, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                index.data().toString());
  }
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
  {
    return {QStyledItemDelegate::sizeHint(o, i).width(), height_};
  }

private:
  TAfxDocumentView& view_;
  int height_;
};

bool EditingDefaults()
{
  return ShapeStyleState().EditingDefaultSettings;
}

} // namespace

// Layer 4 gives row 2. Row 0 also stands for a layer that is not listed, so the result cannot tell
// layer 1 from an unknown one.
int LayerRowOf(int layer)
{
  const auto it = std::find(LayerRows.begin(), LayerRows.end(), layer);
  return it == LayerRows.end() ? 0 : int(it - LayerRows.begin());
}

TEditLayersDlg::TEditLayersDlg(TAfxDocumentView& view, QWidget* parent)
    : QDialog(parent), view_(view)
{
  setObjectName("EditLayersDlg");
  setWindowTitle(EditingDefaults() ? "Default Settings - Layers" : "Layers");
  for (size_t i = 0; i < LayerRows.size(); ++i)
    Ticks[i] = view.IsLayerVisible(LayerRows[i]);
  ChosenLayer = view.CurrentLayer;

  auto* layout = new QFormLayout(this);
  LayerListBox = new QListWidget(this);
  LayerListBox->setObjectName("LayerListBox");
  LayerListBox->setItemDelegate(new TLayerRowDelegate(*this));
  for (const char* t : RowTexts)
    LayerListBox->addItem(t);
  LayerListBox->setMinimumSize(220, 24 * int(LayerRows.size()) + 4);
  LayerListBox->viewport()->installEventFilter(this);
  layout->addRow("&Show Layers:", LayerListBox);

  cboActive = new QComboBox(this);
  cboActive->setObjectName("cboActive");
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Scales 16 pixels from 96 dots per inch to the screen's: 120 gives 20. Without a screen 96 is
  // assumed and the height stays 16.
  const int height = MulDiv(16, screen ? int(screen->logicalDotsPerInch()) : 96, 96);
  cboActive->setItemDelegate(new TActiveLayerDelegate(view, height, cboActive));
  for (const char* t : RowTexts)
    cboActive->addItem(t);
  cboActive->setMaxVisibleItems(9);
  // For an unlisted layer the box shows the first row while ChosenLayer keeps the real one, so OK
  // without a new choice leaves the active layer as it was.
  cboActive->setCurrentIndex(LayerRowOf(ChosenLayer));
  layout->addRow("&Active Layer:", cboActive);

  auto* row = new QHBoxLayout;
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {});
  // Keeps the button from closing the dialog by itself; OKBtnClick does so once the view is
  // written.
  OKBtn->SetModalResult(mrNone);
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {});
  for (auto* b : {OKBtn, CancelBtn, HelpBtn})
    row->addWidget(b);
  layout->addRow(row);

  connect(LayerListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The press recorded whether it hit the check box; the tick changes only when the click is
    // completed on an item. Clearing the flag makes one press count once.
    if (pendingTick_) ToggleRow(LayerListBox->row(item));
    pendingTick_ = false;
  });
  connect(cboActive, &QComboBox::activated, this, &TEditLayersDlg::ActiveChosen);
  connect(OKBtn, &QPushButton::clicked, this, &TEditLayersDlg::OKBtnClick);
  ManageDialogShowing(*this);
}

void TEditLayersDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  EndWaitCursor();
}

bool TEditLayersDlg::eventFilter(QObject* watched, QEvent* event)
{
  // The mouse events go to the list's viewport, so the filter sits there and not on the list. It
  // only notes where the press fell and passes the event on, leaving row selection to work as
  // usual.
  if (watched == LayerListBox->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(event);
    // The limit of 17 takes in the box and a few pixels beside it; a press further right only
    // selects the row.
    pendingTick_ = m->button() == Qt::LeftButton && m->position().x() <= 17;
  }
  return QDialog::eventFilter(watched, event);
}

void TEditLayersDlg::ToggleRow(int row)
{
  if (row < 0 || row >= int(LayerRows.size())) return;
  if (LayerRows[size_t(row)] != ChosenLayer) {
    Ticks[size_t(row)] = !Ticks[size_t(row)];
  } else if (PcbDefaults().InfoMessages) {
    ShowMessageBox("You cannot disable the active layer", mkInformation, mbOK);
  }
  // Repaints by hand, since the ticks are not item data and the list cannot notice the change.
  LayerListBox->viewport()->update();
}

void TEditLayersDlg::ActiveChosen(int row)
{
  if (row < 0 || row >= int(LayerRows.size())) return;
  const int16_t layer = LayerRows[size_t(row)];
  if (layer == ChosenLayer) return;
  ChosenLayer = layer;
  // Making a layer active also shows it. The layer that was active before keeps its tick and can
  // be cleared from now on.
  Ticks[size_t(row)] = true;
  LayerListBox->viewport()->update();
}

void TEditLayersDlg::OKBtnClick()
{
  bool changed = false;
  for (size_t i = 0; i < LayerRows.size(); ++i) {
    if (view_.IsLayerVisible(LayerRows[i]) == Ticks[i]) continue;
    view_.LayerVisible[size_t(LayerRows[i])] = Ticks[i];
    changed = true;
  }
  // Comes before the visibility test below, so that the test looks at the newly chosen layer.
  if (ChosenLayer != view_.CurrentLayer) view_.SetCurrentLayer(ChosenLayer);
  // Catches an active layer that was already hidden when the dialog opened, or one that has no row
  // to tick. The range test guards the index into LayerVisible.
  if (!view_.IsLayerVisible(view_.CurrentLayer) && view_.CurrentLayer >= 0 &&
      view_.CurrentLayer < int16_t(view_.LayerVisible.size())) {
    if (PcbDefaults().InfoMessages)
      ShowMessageBox("The active layer cannot be hidden: It has been automatically made visible.",
                     mkInformation, mbOK);
    view_.LayerVisible[size_t(view_.CurrentLayer)] = true;
    changed = true;
  }
  // While default settings are edited nothing on screen is refreshed. Otherwise a change of
  // visibility repaints the view and drops the selection, so nothing stays selected on a layer
  // just hidden; the layer controls are updated in either case, as the active layer may have
  // changed alone.
  if (!EditingDefaults()) {
    if (changed) {
      view_.InvalidateAll();
      view_.ClearSelection();
      view_.NotifySelectionChanged();
      RefreshPartsBin();
      UpdatePartsBinDisplayStyle();
    }
    view_.UpdateLayerControls();
  }
  done(mrOk);
}

int ShowLayersDialog()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return mrCancel;
  // Ended by the dialog's showEvent. It follows the test for a view because the early return would
  // leave the wait cursor on.
  BeginWaitCursor();
  return RunStyleDialog(new TEditLayersDlg(*view, QApplication::activeWindow()), LayersHelpContext,
                        LayersHelpContext);
}

void EditDefaultLayers()
{
  if (!CheckOptionsPassword()) return;
  // Lives until the dialog has closed, so that both its title and its OK see default-settings
  // mode.
  TDefaultSettingsMode mode;
  ShowLayersDialog();
}

} // namespace tsx
