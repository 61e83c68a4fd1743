/*
 * Builds the progress panel and draws what the model tells it. The constructor lays out a bevel, a
 * glyph and a label for each stage, stored by row number but placed in display order. Applying a
 * look mostly just sets values that the widgets read when they next paint, so the model follows it
 * with a call that paints at once instead of waiting for the event loop.
 */
#include "pcb/conversion/ui/conversion_progress_form.h"

#include "framework/app/form_placement.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/controls/svg_picture.h"
#include "framework/controls/system_colours.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace tsx {

namespace {

constexpr int ClientWidth = 208, ClientHeight = 197;
constexpr int PanelHelpContext = 1113;
constexpr int GlyphSize = 16;
// The dialog look keeps a label with this tag bold.
constexpr int KeepBoldLabelTag = -1;
constexpr int StripWidth = 48; // the picture strip at the left
constexpr int RowTop = 48, RowStep = 24;

QColor RowColour(TConversionRowColour c)
{
  switch (c) {
  case rcWindowText:
    return SysColour(scWindowText);
  case rcButtonFace:
    return SysColour(scBtnFace);
  case rcButtonShadow:
    return SysColour(scBtnShadow);
  case rcButtonHighlight:
    return SysColour(scBtnHighlight);
  case rcRed:
    return QColor(255, 0, 0);
  }
  // Reached only by a value outside the enumeration, which then gets the ordinary text colour.
  return SysColour(scWindowText);
}

// The five state pictures in a strip of 16 x 16 cells (pending, running, done, failed,
// switched off).
QImage StatePictures()
{
  return RenderSvgPicture(":/pictures/conversion_cues.svg", {5 * GlyphSize, GlyphSize});
}

} // namespace

TShadowLabel::TShadowLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
  // Leaves the label's background unpainted, so the bevel beneath it shows around the text.
  setAttribute(Qt::WA_TranslucentBackground);
}

void TShadowLabel::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setFont(font());
  const QRect r = rect().adjusted(4, 0, 0, 0);
  p.setPen(ShadowColour);
  // The shadow goes first, one pixel right and down, so that the text proper covers it where they
  // overlap.
  p.drawText(r.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, text_);
  p.setPen(Colour);
  p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text_);
}

TStateGlyph::TStateGlyph(const QImage& strip, QWidget* parent) : QWidget(parent), strip_(strip)
{
  setFixedSize(GlyphSize, GlyphSize);
}

void TStateGlyph::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  // The state number picks the cell: state 3 copies the 16 pixels starting at x = 48.
  p.drawImage(QPoint(0, 0), strip_, QRect(GlyphSize * Index, 0, GlyphSize, GlyphSize));
}

TInfoCCDlg::TInfoCCDlg(std::function<TConversionPanelFrame()> frame, QWidget* parent)
    : QDialog(parent), imgCC(StatePictures()), frame_(std::move(frame))
{
  setObjectName("InfoCCDlg");
  // A stay-on-top tool window that keeps its dialog frame but loses its caption bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
  // The panel widens where the desktop's font would cut the longest row text.
  int widest = 0;
  for (int row = 0; row < ConversionRowCount; ++row)
    widest = std::max(widest, fontMetrics().horizontalAdvance(
                                  QString::fromLatin1(ConversionRowText(row))));
  // The fixed parts add up to 90, so the panel grows once the widest text passes 118 pixels. A
  // text of 150 gives a width of 240; the label's inner area is 86 less, 154, which leaves 4 to
  // spare. Changing the row geometry below means changing this sum too.
  const int clientWidth = std::max(ClientWidth, StripWidth + 30 + 4 + widest + 8);
  setFixedSize(clientWidth, ClientHeight);
  SetHelpContext(this, PanelHelpContext);
  ManageDialogShowing(*this, false);

  auto* strip = new QFrame(this);
  strip->setObjectName("PictureStrip");
  strip->setGeometry(0, 0, StripWidth, ClientHeight);
  // Without this the strip would not paint the palette colour set below.
  strip->setAutoFillBackground(true);
  QPalette pal = strip->palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 128));
  strip->setPalette(pal);

  l1 = new QLabel(this);
  l1->setObjectName("l1");
  QFont titleFont("Arial");
  titleFont.setPixelSize(19);
  titleFont.setBold(true);
  l1->setFont(titleFont);
  l1->setAlignment(Qt::AlignCenter);
  l1->setGeometry(StripWidth, 8, clientWidth - StripWidth, 28);
  SetWidgetTag(l1, KeepBoldLabelTag);

  static constexpr const char* names[ConversionRowCount] = {"LblPlaceComponents", "LblCompactBoard",
                                                            "LblBoard",           "LblAutoID",
                                                            "LblConnections",     "LblAutoRoute"};
  for (int place = 0; place < ConversionRowCount; ++place) {
    // Position and row number differ in the middle of the list: place 2 holds row 3, numbering, at
    // y = 48 + 2 * 24 = 96. The arrays and object names use the row number, so the model need not
    // know the order.
    const int row = ConversionRowOrder[place];
    const int y = RowTop + place * RowStep;
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QString("Bevel%1").arg(row));
    bevel->setFrameShape(QFrame::Panel);
    bevel->setGeometry(StripWidth + 24, y - 2, clientWidth - StripWidth - 30, RowStep - 2);
    bevel->hide();
    auto* glyph = new TStateGlyph(imgCC, this);
    glyph->setObjectName(QString("Cue%1").arg(row));
    // Centres the 16 pixel glyph on the 22 pixel bevel: the bevel starts at y - 2 and the glyph 3
    // lower, at y + 1.
    glyph->move(StripWidth + 4, y + (RowStep - 2 - GlyphSize) / 2 - 2);
    auto* label = new TShadowLabel(QString::fromLatin1(ConversionRowText(row)), this);
    label->setObjectName(names[row]);
    label->setGeometry(bevel->geometry().adjusted(2, 2, -2, -2));
    Bevels[row] = bevel;
    Glyphs[row] = glyph;
    Labels[row] = label;
    // Gives the row the pending look, so it is complete before the model sends its first state.
    ApplyRowLook(row, TConversionRowLook{});
  }
}

void TInfoCCDlg::SetTitle(const std::string& title)
{
  l1->setText(QString::fromLatin1(title.c_str()));
}

void TInfoCCDlg::ApplyRowLook(int row, const TConversionRowLook& look)
{
  if (row < 0 || row >= ConversionRowCount) return;
  TShadowLabel* label = Labels[row];
  label->Colour = RowColour(look.labelColour);
  label->ShadowColour = RowColour(look.shadowColour);
  QFont f = label->font();
  // Every state uses the plain font; rows differ only in colours, bevel and glyph.
  f.setBold(false);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  label->setFont(f);
  Bevels[row]->setFrameShadow(look.bevelRaised ? QFrame::Raised : QFrame::Sunken);
  Bevels[row]->setVisible(look.bevelShown);
  // Keeps the text above the bevel, which covers the same place and may just have been shown.
  label->raise();
  Glyphs[row]->Index = look.glyph;
}

void TInfoCCDlg::ShowAndPaint()
{
  // Without a frame function the panel is not moved. The position is worked out at each showing,
  // so it follows the main window's present layout.
  if (frame_) {
    const int fw = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // Takes the real width, since the constructor may have widened the panel, while the height is
    // always the constant.
    const TRect at =
        ConversionPanelBounds(frame_(), width(), ClientHeight, fw, fw, WorkAreaBottomRight());
    move(at.left, at.top);
  }
  show();
  raise();
  PaintNow();
}

void TInfoCCDlg::PaintNow()
{
  // Repainting draws immediately, where an update request would wait for the event loop and a busy
  // conversion would leave the old state on screen.
  for (int row = 0; row < ConversionRowCount; ++row) {
    Glyphs[row]->repaint();
    Bevels[row]->repaint();
    Labels[row]->repaint();
  }
  repaint();
}

// Hands the dialog over as the model's window interface, so the caller owns it through the
// returned pointer even when a parent is given.
std::unique_ptr<TConversionProgressWindow>
MakeConversionProgressWindow(std::function<TConversionPanelFrame()> frame, QWidget* parent)
{
  return std::make_unique<TInfoCCDlg>(std::move(frame), parent);
}

} // namespace tsx
