/*
 * Builds the support window and fills its memo from the contact text, split by ContactLines(). The
 * fixed labels are made in the constructor, while the memo's lines and their centring are done in
 * showEvent(). ShowSupportWindow() begins the wait cursor and showEvent() ends it, so the two must
 * be changed together.
 */
#include "shell/presentation/support_window.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/modal_run.h"
#include "platform/text_codec.h"
#include "shell/presentation/presentation_pictures.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QTextBlock>

namespace tsx {

// The last line has no line feed; ContactLines() keeps it all the same.
const char* const SupportContactText = "Tessarix Technical Support\n"
                                       "12 Harrow Yard, Eastleigh Cross\n"
                                       "Telephone 01632 960 471\n"
                                       "support@tessarix.example";
const char* const SupportWebAddress = "https://www.tessarix.example/support";

// Bytes are gathered into one line until an end mark pushes it, even when it is empty: "a\tb\n\nc"
// gives "ab", "" and "c", the tab being dropped.
std::vector<std::string> ContactLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    // Plain char may be signed, and bytes from 128 up would then compare as negative and be
    // dropped.
    const auto u = static_cast<unsigned char>(c);
    if (u == '\n' || u == '\r') {
      lines.push_back(line);
      line.clear();
    } else if ((u >= 32 && u <= 126) || u >= 128) {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TSupportDlg::TSupportDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("SupportDlg");
  setWindowTitle("Technical Support");
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(12);
  Picture = new TFramedProductPicture(this);
  // The picture spans all seven rows of the right column and stays at the top.
  grid->addWidget(Picture, 0, 0, 7, 1, Qt::AlignTop);

  l1 = new QLabel("For technical support in your area contact:", this);
  l1->setObjectName("l1");
  grid->addWidget(l1, 0, 1);
  m1 = new QTextEdit(this);
  m1->setObjectName("m1");
  m1->setReadOnly(true);
  m1->setAcceptRichText(false);
  m1->setMinimumWidth(300);
  // Room for five lines, one more than the contact text has, plus 16 pixels for the memo's edges.
  m1->setFixedHeight(m1->fontMetrics().lineSpacing() * 5 + 16);
  grid->addWidget(m1, 1, 1);
  l3 = new QLabel("Please include your name, your telephone number and the version of Tessarix you "
                  "use with each request.",
                  this);
  l3->setObjectName("l3");
  l3->setWordWrap(true);
  grid->addWidget(l3, 2, 1);
  b1 = new QFrame(this);
  b1->setObjectName("b1");
  b1->setFrameShape(QFrame::HLine);
  b1->setFrameShadow(QFrame::Sunken);
  grid->addWidget(b1, 3, 1);
  l4 = new QLabel("Further information is available on the Internet at:", this);
  l4->setObjectName("l4");
  grid->addWidget(l4, 4, 1);
  l9 = new QLabel(StringToQString(SupportWebAddress), this);
  l9->setObjectName("l9");
  // The address is plain text, not a link; it can be marked with the mouse to be copied.
  l9->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(l9, 5, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkOK, "OK", {});
  CancelBtn->SetCancel(true);
  buttons->addWidget(CancelBtn);
  grid->addLayout(buttons, 6, 1);
  ManageDialogShowing(*this);
}

void TSupportDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // The memo is rebuilt at each showing, centred line by line.
  m1->clear();
  for (const std::string& line : ContactLines(SupportContactText))
    m1->append(StringToQString(line).toHtmlEscaped());
  // Alignment belongs to each text block, so the finished document is walked and every block is
  // centred through its own cursor. The block's existing format is taken over and only its
  // alignment changed.
  for (QTextBlock block = m1->document()->begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    format.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(format);
  }
  QFont bold = l9->font();
  bold.setBold(true);
  l9->setFont(bold);
  CancelBtn->setFocus();
  EndWaitCursor();
}

void ShowSupportWindow()
{
  BeginWaitCursor();
  // The parent is whichever window is active, so a call from the about box opens this window over
  // it.
  RunModalAndRelease(new TSupportDlg(QApplication::activeWindow()));
}

} // namespace tsx
