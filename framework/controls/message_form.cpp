/*
 * Builds and runs the framework's message boxes. InstallMessageBoxDialogs registers a handler that
 * calls BuildMessageForm and then RunMessageForm for each request. Building measures the text,
 * makes the icon and the buttons, derives the window size from them and places the form; running
 * applies the help number and any requested position, then blocks until the box is answered. The
 * layout is worked out once in fixed pixels, so a change to a margin or button size has to be
 * carried through all the sums in BuildMessageForm.
 */
#include "framework/controls/message_form.h"

#include "framework/app/form_placement.h"
#include "framework/app/shell_look.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_label.h"
#include "framework/controls/help_context.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <array>

namespace tsx {

// Both settings are read while a box is being built, so a change affects the next box and not one
// already showing.
bool MessageBoxGlyphs = true;
TButtonStyle MessageBoxButtonStyle = bsAutoDetect;

namespace {

struct TButtonRow
{
  TBitBtnKind kind;
  const char* caption;
  const char* name;
};

// In bit order: bit i of the set is row i.
const std::array<TButtonRow, 9> ButtonRows = {{
    {bkYes, "&Yes", "YES"},
    {bkNo, "&No", "NO"},
    {bkOK, "&OK", "OK"},
    {bkCancel, "&Cancel", "CANCEL"},
    {bkAbort, "Abort", "ABORT"},
    {bkRetry, "&Retry", "RETRY"},
    {bkIgnore, "&Ignore", "IGNORE"},
    {bkAll, "&All", "ALL"},
    {bkHelp, "&Help", "HELP"},
}};

constexpr int ButtonWidth = 73;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 8;
constexpr int IconSize = 32;

QString KindCaption(TMessageKind kind)
{
  switch (kind) {
  case mkWarning:
    return QStringLiteral("Warning");
  case mkError:
    return QStringLiteral("Error");
  case mkInformation:
    return QStringLiteral("Information");
  case mkQuestion:
    return QStringLiteral("Confirm");
  case mkPlain:
    break;
  }
  // A plain message has no title of its own and shows the executable's file name.
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// On false the icon argument is left unassigned, so callers may read it only after true.
bool KindIcon(TMessageKind kind, QStyle::StandardPixmap& icon)
{
  switch (kind) {
  case mkWarning:
    icon = QStyle::SP_MessageBoxWarning;
    return true;
  case mkError:
    icon = QStyle::SP_MessageBoxCritical;
    return true;
  case mkInformation:
    icon = QStyle::SP_MessageBoxInformation;
    return true;
  case mkQuestion:
    icon = QStyle::SP_MessageBoxQuestion;
    return true;
  case mkPlain:
    break;
  }
  return false;
}

QRect ScreenRect()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

TRect ToTRect(const QRect& r)
{
  // Adds width and height instead of using QRect::right() and bottom(), which lie one pixel short:
  // x 10 and width 100 give 110, not 109.
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

void PlaceForm(TAfxMessageForm& form)
{
  QWidget* active = QApplication::activeWindow();
  const QRect screen = ScreenRect();
  const QSize size = form.size();
  // Without a usable active window there is nothing to centre over, so the box goes to the middle
  // of the primary screen.
  if (QCoreApplication::closingDown() || !active || active->isMinimized()) {
    form.move(screen.width() / 2 - size.width() / 2, screen.height() / 2 - size.height() / 2);
    return;
  }
  // Document windows live inside the main window, so the active top-level window is the main
  // window whenever a document window is active.
  const TPoint at = PlacedFormPosition(ToTRect(active->frameGeometry()), size.width(),
                                       size.height(), 0, 0, true, GetWorkArea());
  form.move(at.x, at.y);
}

} // namespace

TAfxMessageForm::TAfxMessageForm()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
  // The form is held by a unique_ptr, so Qt must not delete it on closing as well.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

// Closing the window by its title bar also arrives here, so it gives the same result as a Cancel
// button.
void TAfxMessageForm::reject()
{
  done(mrCancel);
}

void TAfxMessageForm::keyPressEvent(QKeyEvent* event)
{
  // A cancel button has taken Escape already; without one the box stays.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Accepting the key and returning keeps it from QDialog, whose own handling would reject the
    // box.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::unique_ptr<TAfxMessageForm> BuildMessageForm(const std::string& text, TMessageKind kind,
                                                  TMessageButtons buttons)
{
  auto form = std::make_unique<TAfxMessageForm>();
  QFont font = QApplication::font();
  font.setPixelSize(11);
  font.setBold(!NewShellLook);
  form->setFont(font);

  // The text shows as given: an "&" in a file name is not an accelerator.
  const QString message = MessageToQString(text);
  const int textFlags = Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs;
  // Wraps at half the screen width. An empty message is measured as a single space, so the label
  // still gets the height of a line.
  const QRect textRect = QFontMetrics(font).boundingRect(
      QRect(0, 0, ScreenRect().width() / 2, 0), textFlags, message.isEmpty() ? " " : message);
  const int textWidth = textRect.width(), textHeight = textRect.height();

  auto* label = new TAfxLabel(message, form.get());
  label->setObjectName(QStringLiteral("Message"));
  label->SetShowAccelChar(false);

  QLabel* image = nullptr;
  QStyle::StandardPixmap icon;
  if (KindIcon(kind, icon)) {
    image = new QLabel(form.get());
    image->setObjectName(QStringLiteral("Image"));
    image->setPixmap(QApplication::style()->standardIcon(icon).pixmap(IconSize, IconSize));
    image->setGeometry(10, 0, IconSize, IconSize);
  }

  // Text of 200 x 13 with an icon gives a width of 200 + 20 + 42 = 262 and a height of max(23, 42)
  // = 42.
  int contentWidth = textWidth + 20;
  int contentHeight = textHeight + 10;
  if (image) {
    contentWidth += IconSize + 10;
    contentHeight = std::max(contentHeight, IconSize + 10);
  }

  std::vector<TAfxBitBtn*> made;
  // Remembered until after the loop because the Escape roles depend on the whole set, and Cancel
  // comes later in bit order than No and OK.
  TAfxBitBtn* no = nullptr;
  TAfxBitBtn* ok = nullptr;
  bool hasCancel = false;
  for (size_t bit = 0; bit < ButtonRows.size(); ++bit) {
    // A set of 3 has bits 0 and 1, which makes Yes and then No; bit order is also the order from
    // left to right.
    if (!(buttons & (1u << bit))) continue;
    const TButtonRow& row = ButtonRows[bit];
    auto* b = new TAfxBitBtn(form.get());
    b->SetKind(row.kind);
    // Caption, style, glyph and spacing are set after SetKind so that these values have the final
    // say.
    b->setText(QString::fromLatin1(row.caption));
    b->setObjectName(QString::fromLatin1(row.name));
    b->SetStyle(MessageBoxButtonStyle);
    if (!MessageBoxGlyphs) {
      b->SetGlyph(QPixmap());
      b->SetSpacing(-1);
    } else {
      b->SetSpacing(2);
    }
    b->SetMargin(-1);
    b->resize(ButtonWidth, ButtonHeight);
    if (row.kind == bkNo) no = b;
    if (row.kind == bkOK) ok = b;
    if (row.kind == bkCancel) hasCancel = true;
    made.push_back(b);
  }
  // Escape means Cancel when there is one; OK alone also answers Escape.
  if (no && hasCancel) no->SetCancel(false);
  if (ok && !hasCancel) ok->SetCancel(true);

  const int n = int(made.size());
  // The 30 is a margin of 15 on each side, so two buttons need 146 + 8 + 30 = 184. With no buttons
  // the sum is 22, and the minimum width of 150 covers it.
  const int rowWidth = n * ButtonWidth + (n - 1) * ButtonGap + 30;
  const int rowHeight = ButtonHeight + 18;
  const int clientWidth = std::max({150, contentWidth, rowWidth});
  const int clientHeight = std::max(55, contentHeight + rowHeight);

  int labelTop = 10, contentBottom;
  if (image && textHeight < IconSize) {
    image->move(10, 10);
    // Centres short text on the icon: a height of 13 gives 10 + 16 - 6 = 20.
    labelTop = 10 + IconSize / 2 - textHeight / 2;
    contentBottom = 10 + IconSize;
  } else {
    // Taller text sets the height and the icon is centred on it instead: a height of 60 puts the
    // icon at 10 + 30 - 16 = 24.
    if (image) image->move(10, labelTop + textHeight / 2 - IconSize / 2);
    contentBottom = labelTop + textHeight;
  }
  const int labelLeft = image ? 10 + IconSize + 10 : 10;
  label->setGeometry(labelLeft, labelTop, textWidth, textHeight);

  // Centres the row and steps over its left margin. One button in a width of 262 starts at 131 -
  // 51 + 15 = 95.
  int x = clientWidth / 2 - rowWidth / 2 + 15;
  for (TAfxBitBtn* b : made) {
    b->move(x, contentBottom + 10);
    x += b->width() + ButtonGap;
  }

  form->setWindowTitle(KindCaption(kind));
  form->setFixedSize(clientWidth, clientHeight);
  // Placing comes after the size is fixed, because PlaceForm centres by the form's current size.
  PlaceForm(*form);
  return form;
}

int16_t RunMessageForm(TAfxMessageForm& form, int32_t helpContext, int left, int top)
{
  SetHelpContext(&form, helpContext);
  // Each coordinate counts separately: a negative one keeps the position worked out when the form
  // was built.
  if (left >= 0 || top >= 0) form.move(left >= 0 ? left : form.x(), top >= 0 ? top : form.y());
  // A drag in progress keeps no grab: the command it belonged to is over once the box shows.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (QWidget* grabber = QWidget::keyboardGrabber()) grabber->releaseKeyboard();
  return int16_t(form.exec());
}

void InstallMessageBoxDialogs()
{
  SetMessageBoxHandler([](const std::string& text, TMessageKind kind, TMessageButtons buttons,
                          int32_t helpContext, int left, int top) {
    // The form lives for this one call and is destroyed once the result has been taken.
    std::unique_ptr<TAfxMessageForm> form = BuildMessageForm(text, kind, buttons);
    return RunMessageForm(*form, helpContext, left, top);
  });
}

} // namespace tsx
