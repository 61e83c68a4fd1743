/*
 * Lists the display styles and puts the active view into the chosen one. A row number is also the
 * style number, which ties together the list, the description line and ApplyDisplayStyle; a
 * heading row is passed on as the row beneath it. The form keeps no pointer to the view but looks
 * it up when it is built and again at each OK or Apply. Both entry points run the same modal form,
 * differing in caption, Apply button and password check.
 */
#include "shell/display/style_form.h"

#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/forms/password_dialogs.h"
#include "shell/display/apply_buttons.h"
#include "shell/display/display_style.h"
#include "shell/document/tdocument_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace tsx {

namespace {

constexpr int StyleHelpTopic = 1304;
constexpr int DesignedRowHeight = 15;

bool IsHeading(int row)
{
  return row == SingleSidedHeading || row == DoubleSidedHeading;
}

// A closed folder, drawn on the row's background.
void DrawFolderGlyph(QPainter& p, const QRect& box)
{
  // The row's text pen is already set when this is called, so it must be restored or the heading's
  // text would be drawn in the folder's outline colour.
  p.save();
  p.setPen(QColor(128, 128, 0));
  p.setBrush(QColor(255, 255, 128));
  const int x = box.left(), y = box.top();
  p.drawRect(x + 1, y + 4, 12, 8);
  p.drawRect(x + 1, y + 2, 5, 2);
  p.restore();
}

// Rows as the list shows them: the first three plain, the headings with a folder, the styles
// beneath a heading indented.
class TStyleRowDelegate : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    p->fillRect(option.rect, selected ? pal.highlight() : pal.base());
    p->setPen(selected ? pal.highlightedText().color() : pal.text().color());
    const int row = index.row();
    // Text starts at 34 beneath a heading, at 4 in the first three rows and at 22 beside a folder.
    // A heading gets 34 first and is corrected below.
    int textX = 34;
    if (row < 3) textX = 4;
    if (IsHeading(row)) {
      // Centres the 15-pixel glyph: in a row 21 high it starts 3 below the top.
      const int top = option.rect.top() + (option.rect.height() - 15) / 2;
      DrawFolderGlyph(*p, QRect(option.rect.left() + 2, top, 15, 15));
      textX = 22;
    }
    const QRect text(option.rect.left() + textX, option.rect.top() + 1, option.rect.width() - textX,
                     option.rect.height() - 1);
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(height);
    return s;
  }
  int height = DesignedRowHeight;
};

// Scales the designed height from 96 dpi and never goes below it: 120 dpi gives 18.75, cut to 18,
// while 72 dpi would give 11 and stays at 15. Without a screen 96 dpi is assumed.
int ScaledRowHeight()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  return std::max(DesignedRowHeight, int(DesignedRowHeight * dpi / 96.0));
}

// Null unless the active document view is a TDocumentView, so callers test the result.
TDocumentView* ActiveStyleView()
{
  return dynamic_cast<TDocumentView*>(ActiveDocumentView());
}

} // namespace

TStyleForm::TStyleForm(bool defaultSettings, QWidget* parent) : QDialog(parent)
{
  setWindowTitle(defaultSettings ? "Default Settings - Style" : "Style");
  auto* layout = new QVBoxLayout(this);
  lstStyles = new QListWidget(this);
  lstStyles->setObjectName("lstStyles");
  auto* delegate = new TStyleRowDelegate(lstStyles);
  delegate->height = ScaledRowHeight();
  lstStyles->setItemDelegate(delegate);
  for (int16_t n = 0; n < DisplayStyleCount; ++n)
    lstStyles->addItem(QString::fromStdString(DisplayStyleName(n)));
  lstStyles->setMinimumSize(300, delegate->height * DisplayStyleCount + 6);
  layout->addWidget(lstStyles);
  lblDesc = new QLabel(this);
  lblDesc->setObjectName("lblDesc");
  lblDesc->setWordWrap(true);
  lblDesc->setMinimumHeight(34);
  layout->addWidget(lblDesc);

  const TApplyButtons buttons = AddApplyButtons(*this, *layout);
  BtnOK = buttons.OK;
  BtnCancel = buttons.Cancel;
  BtnApply = buttons.Apply;
  BtnHelp = buttons.Help;
  BtnApply->setVisible(!defaultSettings);

  // The row of the style the active view shows; a heading's style selects its first row.
  int16_t shown = -1;
  if (TDocumentView* view = ActiveStyleView()) shown = FindCurrentDisplayStyle(*view);
  // FindCurrentDisplayStyle answers 3 for a view put into style 4, since both set the same things;
  // moving on one row selects the real style.
  if (shown == SingleSidedHeading || shown == DoubleSidedHeading) ++shown;
  if (shown >= 0) {
    // The list's signals are not connected yet, so the description has to be set by hand.
    lstStyles->setCurrentRow(shown);
    lblDesc->setText(QString::fromStdString(DisplayStyleDescription(shown)));
  }

  connect(lstStyles, &QListWidget::currentRowChanged, this, [this](int row) {
    lblDesc->setText(QString::fromStdString(DisplayStyleDescription(int16_t(row))));
  });
  // Going through the button gives a double click the same check and closing as OK.
  connect(lstStyles, &QListWidget::itemDoubleClicked, BtnOK, [this] { BtnOK->click(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] {
    if (ApplyChosen()) accept();
  });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Once applied, a style is not taken back by Cancel, which only closes the form.
  connect(BtnApply, &QPushButton::clicked, this, [this] {
    if (ApplyChosen()) MakeCloseButton(*BtnCancel);
  });
  connect(BtnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(StyleHelpTopic); });
  ManageDialogShowing(*this);
}

int16_t TStyleForm::ChosenStyle() const
{
  // A list can have a current row that is not selected, for instance after merely receiving the
  // focus; that does not count as a choice.
  const int row = lstStyles->currentItem() && lstStyles->currentItem()->isSelected()
                      ? lstStyles->currentRow()
                      : -1;
  if (row < 0) return -1;
  // Row 3 gives style 4 and row 7 gives style 8; other rows give their own number.
  return int16_t(IsHeading(row) ? row + 1 : row);
}

bool TStyleForm::ApplyChosen()
{
  const int16_t style = ChosenStyle();
  if (style < 0) {
    ShowMessageBox("No style selected. You need to choose one of the available styles first.",
                   mkError, mbCancel);
    return false;
  }
  // With no active view nothing is applied, yet the answer is true and OK closes the form.
  if (TDocumentView* view = ActiveStyleView()) ApplyDisplayStyle(*view, style);
  return true;
}

namespace {

void RunStyleForm(bool defaultSettings)
{
  if (!ActiveStyleView()) return;
  std::unique_ptr<TStyleForm> form;
  {
    // The scope ends before exec(), so the wait cursor covers only the building of the form.
    TWaitCursorScope wait;
    form = std::make_unique<TStyleForm>(defaultSettings, QApplication::activeWindow());
  }
  form->exec();
}

} // namespace

void ShowStyleDialog()
{
  RunStyleForm(false);
}

void EditDefaultDisplayStyle()
{
  if (!CheckOptionsPassword()) return;
  RunStyleForm(true);
}

} // namespace tsx
