/*
 * Draws a list of colours in which the rows hold no text: swatch and name are looked up by row
 * number, both in the open list and in the closed box. The colour changes along two paths.
 * SetColour serves the program and sends no ColourChosen, while EntryChosen follows the user's
 * choice, may ask the dialog handler for a custom colour, and then sends the signal. The handler
 * is shared by all boxes and by AskForColour.
 */
#include "framework/controls/afx_colour_combo_box.h"

#include "framework/app/framework_strings.h"
#include "framework/controls/system_colours.h"
#include "platform/muldiv.h"
#include "platform/text_codec.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace tsx {

// One flag shared by all the boxes; EntryChosen tests it on the custom path.
bool ColourComboSetting = false;

namespace {

// Holding the handler in a function makes it exist from its first use, whatever the order in which
// static objects are set up.
TColourDialogHandler& DialogHandler()
{
  static TColourDialogHandler h = [](TColor& colour) {
    QColorDialog dialog(ToQColor(colour));
    // The colour is written only after acceptance, so a cancelled dialog leaves the argument
    // alone.
    if (dialog.exec() != QDialog::Accepted) return false;
    colour = FromQColor(dialog.selectedColor());
    return true;
  };
  return h;
}

// The swatch and the name of an entry, drawn the same in the list and in the closed box.
void DrawEntry(QPainter& p, const QRect& r, const TAfxColourComboBox& box, int index,
               const QColor& textColour)
{
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(ToQColor(box.EntryColour(index)));
  p.drawRect(QRect(QPoint(r.left() + 2, r.top() + 1), QPoint(r.left() + 15, r.bottom() - 1)));
  p.setPen(textColour);
  p.drawText(QRect(r.left() + 20, r.top() + 1, r.width() - 20, r.height() - 1),
             Qt::AlignLeft | Qt::AlignVCenter, box.EntryName(index));
}

// The box is also the delegate's parent, which keeps box_ valid for the delegate's life.
class TColourEntryDelegate : public QStyledItemDelegate
{
public:
  explicit TColourEntryDelegate(TAfxColourComboBox* box) : QStyledItemDelegate(box), box_(box) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? SysColour(scHighlight) : SysColour(scWindow));
    DrawEntry(*p, option.rect, *box_, index.row(),
              selected ? SysColour(scHighlightText) : SysColour(scWindowText));
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
  {
    return {100, box_->ItemHeight()};
  }

private:
  TAfxColourComboBox* box_;
};

} // namespace

// Hands back the previous handler, so a caller can put it back later. An empty handler makes
// AskForColour answer false.
TColourDialogHandler SetColourDialogHandler(TColourDialogHandler handler)
{
  std::swap(DialogHandler(), handler);
  return handler;
}

bool AskForColour(TColor& colour)
{
  // The handler works on a copy, so the caller's colour survives even a handler that changes its
  // argument and then answers false.
  TColor chosen = colour;
  if (!DialogHandler() || !DialogHandler()(chosen)) return false;
  colour = chosen;
  return true;
}

TAfxColourComboBox::TAfxColourComboBox(QWidget* parent, bool offerCustom) : TAfxComboBox(parent)
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Scales with the screen's resolution: 40 pixels at 96 dots per inch become 60 at 144. 96 is
  // assumed when there is no screen.
  itemHeight_ = MulDiv(40, screen ? int(screen->logicalDotsPerInch()) : 96, 96);
  setItemDelegate(new TColourEntryDelegate(this));
  // The entries' own texts stay empty: the names come from the string table when drawn.
  for (int i = 0; i < int(ColourList.size()) + (offerCustom ? 1 : 0); ++i)
    addItem(QString());
  // Adding the first row to an empty combo box selects it, so the selection is cleared again here.
  setCurrentIndex(-1);
  connect(this, &QComboBox::activated, this, &TAfxColourComboBox::EntryChosen);
}

TColor TAfxColourComboBox::EntryColour(int index) const
{
  // Any index outside the list, -1 included, gives the custom colour.
  if (index >= 0 && index < int(ColourList.size())) return ColourList[size_t(index)].colour;
  return customColour_;
}

QString TAfxColourComboBox::EntryName(int index) const
{
  if (index >= 0 && index < int(ColourList.size()))
    return StringToQString(FrameworkString(ColourList[size_t(index)].nameIndex));
  return StringToQString(FrameworkString(fsCustomColour));
}

// A colour found in the list selects its first match and leaves customColour_ as it was. Any other
// colour becomes the custom one.
void TAfxColourComboBox::SetColour(TColor colour)
{
  for (size_t i = 0; i < ColourList.size(); ++i) {
    if (ColourList[i].colour != colour) continue;
    if (currentIndex() != int(i)) setCurrentIndex(int(i));
    selectedColor_ = colour;
    return;
  }
  ColourComboSetting = true;
  // Without the custom entry nothing is selected, but the colour is still held.
  setCurrentIndex(count() > CustomColourEntry ? CustomColourEntry : -1);
  customColour_ = colour;
  selectedColor_ = colour;
  // If the custom entry was current already, the index does not change, yet the swatch must be
  // redrawn in the new colour.
  update();
  ColourComboSetting = false;
}

void TAfxColourComboBox::EntryChosen(int index)
{
  if (index < 0) return;
  // CustomColourEntry has to equal the size of ColourList, because the constructor puts the custom
  // row straight after the listed colours.
  if (index < CustomColourEntry) {
    selectedColor_ = ColourList[size_t(index)].colour;
  } else {
    if (ColourComboSetting) return;
    // The dialog starts from the last custom colour. If it is cancelled, both stored colours stay
    // and no signal is sent.
    TColor colour = customColour_;
    if (!DialogHandler() || !DialogHandler()(colour)) return;
    customColour_ = colour;
    selectedColor_ = colour;
    update();
  }
  emit ColourChosen(selectedColor_);
}

void TAfxColourComboBox::paintEvent(QPaintEvent* event)
{
  QStylePainter p(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  opt.currentText.clear();
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  if (currentIndex() >= 0) DrawEntry(p, field, *this, currentIndex(), SysColour(scWindowText));
  // A widget takes one active painter at a time, and PaintEditFrame opens its own.
  p.end();
  PaintEditFrame(this, efComboBox);
}

} // namespace tsx
