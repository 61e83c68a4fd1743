/*
 * Shows the list of print styles and turns the chosen one into print settings. Each showing
 * fetches the view's facts again, rebuilds the heading glyphs and loads the remembered choices
 * into the options dialog, which is created once and reused. Picking a style pushes its layers
 * into that dialog, and OK reads the dialog back, so changes made there count until another style
 * is picked. A bill of materials skips the settings and is handed to the print hook.
 */
#include "bom/print/ui/print_dialog.h"

#include "bom/print/print_scale.h"
#include "bom/print/remembered_print_options.h"
#include "bom/print/ui/print_options_dialog.h"
#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "framework/print/print_settings.h"
#include "framework/print/printer_page.h"
#include "platform/ini_file.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tsx {

namespace {

// The style list's item height at 96 dots per inch.
constexpr int StyleItemHeight = 18;
// Text offsets of the list's items: the two plain styles, the headings after their glyph, and
// the indented artwork styles.
constexpr int PlainTextLeft = 4;
constexpr int HeadingGlyphLeft = 2;
// The glyph starts at 2 and is 15 wide, so it ends at 17 and leaves 5 pixels before the text.
constexpr int HeadingTextLeft = 22;
constexpr int IndentedTextLeft = 34;
// The glyphs' own height in the item.
constexpr int HeadingGlyphHeight = 16;
// The colour of the folder image that lets the background through.
constexpr QRgb TransparentPurple = qRgb(0x80, 0x00, 0x80);

// A closed folder on purple.
QImage MakeFolderImage()
{
  // This format has no transparency, so the purple fill marks the pixels that GlyphOn leaves out.
  QImage image(PrintStyleGlyphSize, PrintStyleGlyphSize, QImage::Format_RGB32);
  image.fill(TransparentPurple);
  QPainter p(&image);
  p.setPen(QColor(0x80, 0x80, 0x00));
  p.setBrush(QColor(0xFF, 0xFF, 0x00));
  p.drawRect(1, 4, 12, 8);
  p.drawLine(2, 3, 5, 3);
  p.drawLine(6, 4, 6, 4);
  p.setPen(Qt::black);
  p.drawLine(2, 13, 14, 13);
  p.drawLine(14, 5, 14, 13);
  return image;
}

// Copies the folder onto a plain background, skipping the purple pixels. The result is opaque,
// which is why each background colour needs a glyph of its own.
QImage GlyphOn(const QImage& folder, const QColor& background)
{
  QImage glyph(PrintStyleGlyphSize, PrintStyleGlyphSize, QImage::Format_RGB32);
  glyph.fill(background);
  // The smaller of the two sizes bounds both loops, so a picture of another size is never read or
  // written outside its edges. The comparison masks off the alpha byte, so purple matches whatever
  // alpha the pixel carries.
  for (int y = 0; y < std::min(folder.height(), PrintStyleGlyphSize); ++y)
    for (int x = 0; x < std::min(folder.width(), PrintStyleGlyphSize); ++x)
      if (const QRgb c = folder.pixel(x, y); (c & 0xFFFFFF) != (TransparentPurple & 0xFFFFFF))
        glyph.setPixel(x, y, c);
  return glyph;
}

// Paints an item from its row number, which is also its style number. The dialog is its parent and
// deletes it, since a list does not take ownership of its delegate.
class TStyleItemDelegate : public QStyledItemDelegate
{
public:
  TStyleItemDelegate(TDlgPrint& dialog, int height)
      : QStyledItemDelegate(&dialog), dialog_(dialog), height_(height)
  {
  }
  // The list keeps the sizes it has measured, so a new height shows only after doItemsLayout, as
  // in FormShow.
  void SetHeight(int height) { height_ = height; }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
  {
    return {option.rect.width(), height_};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    const int style = index.row();
    p->save();
    p->fillRect(r, selected ? pal.highlight() : pal.base());
    // The indent of the artwork styles is the default; the plain styles and the headings replace
    // it below.
    int textLeft = IndentedTextLeft;
    if (style == CurrentViewStyle || style == BillOfMaterialsStyle) {
      textLeft = PlainTextLeft;
    } else if (IsPrintStyleHeading(style)) {
      textLeft = HeadingTextLeft;
      const QImage& glyph = dialog_.StyleGlyph(selected);
      // With no glyph built, a heading is painted with its text alone. In an item 18 high the
      // glyph starts (18 - 16) / 2 = 1 pixel down, and the lower bound of 0 keeps it from starting
      // above a low item.
      if (!glyph.isNull())
        p->drawImage(r.left() + HeadingGlyphLeft,
                     r.top() + std::max(0, (r.height() - HeadingGlyphHeight) / 2), glyph);
    }
    p->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(r.adjusted(textLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                index.data(Qt::DisplayRole).toString());
    p->restore();
  }

private:
  TDlgPrint& dialog_;
  int height_;
};

// The parent owns the button. The caption is set after the kind, so the text given here has the
// last word.
TAfxBitBtn* MakeButton(QWidget* parent, const char* name, TBitBtnKind kind, const char* caption,
                       QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(caption));
  button->setGeometry(place);
  return button;
}

} // namespace

// Builds the controls only. The sources are not asked until FormShow, and the options dialog does
// not exist before then.
TDlgPrint::TDlgPrint(TPrintDialogSources sources, QWidget* parent)
    : QDialog(parent), sources_(std::move(sources))
{
  setObjectName("DlgPrint");
  setWindowTitle("Print");
  setFixedSize(353, 327);
  SetHelpContext(this, PrintDialogHelpContext);

  InfoLabel = new QLabel("Choose what you wish to print.", this);
  InfoLabel->setObjectName("InfoLabel");
  InfoLabel->setGeometry(8, 8, 249, 16);
  StyleListLabel = new QLabel("&Print:", this);
  StyleListLabel->setObjectName("StyleListLabel");
  StyleListLabel->setGeometry(8, 30, 249, 16);
  StyleList = new QListWidget(this);
  StyleList->setObjectName("StyleList");
  // Tall enough for all eleven styles.
  StyleList->setGeometry(8, 46, 249, PrintStyleCount * StyleItemHeight + 4);
  // One measured item stands for all of them, so the styles must share one height.
  StyleList->setUniformItemSizes(true);
  StyleList->setItemDelegate(new TStyleItemDelegate(*this, StyleItemHeight));
  // Rows are added in style order, which lets Style() answer the current row as the style number.
  for (int style = 0; style < PrintStyleCount; ++style)
    StyleList->addItem(QString::fromLatin1(PrintStyleName(style)));
  StyleListLabel->setBuddy(StyleList);
  DescriptionGroup = new QGroupBox("Description", this);
  DescriptionGroup->setObjectName("DescriptionGroup");
  // The list above ends at 46 + 11 * 18 + 4 = 248, which leaves 6 pixels before this group.
  DescriptionGroup->setGeometry(8, 254, 249, 65);
  DescriptionLabel = new QLabel(DescriptionGroup);
  DescriptionLabel->setObjectName("DescriptionLabel");
  DescriptionLabel->setGeometry(8, 18, 233, 40);
  DescriptionLabel->setWordWrap(true);
  DescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FolderImage = new QLabel(this);
  FolderImage->setObjectName("FolderImage");
  FolderImage->setPixmap(QPixmap::fromImage(MakeFolderImage()));
  FolderImage->hide();

  OKBtn = MakeButton(this, "OKBtn", bkOK, "OK", {268, 8, 77, 23});
  // OK closes the dialog itself once the settings are applied; without a printer it stays.
  OKBtn->SetModalResult(mrNone);
  CancelBtn = MakeButton(this, "CancelBtn", bkCancel, "Cancel", {268, 35, 77, 23});
  HelpBtn = MakeButton(this, "HelpBtn", bkHelp, "&Help", {268, 70, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  SetupBtn = MakeButton(this, "SetupBtn", bkCustom, "&Setup...", {268, 105, 77, 23});
  OptionsBtn = MakeButton(this, "OptionsBtn", bkCustom, "&Options...", {268, 132, 77, 23});

  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { ApplyPrintDialog(); });
  connect(SetupBtn, &TAfxBitBtn::OnClick, this, [this] { SetupBtnClick(); });
  connect(OptionsBtn, &TAfxBitBtn::OnClick, this, [this] { OptionsBtnClick(); });
  // The row is -1 when the list has no current item; the last description and options then stay.
  connect(StyleList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) StyleClick(row);
  });
  connect(StyleList, &QListWidget::itemDoubleClicked, this, [this] { ApplyPrintDialog(); });
}

int TDlgPrint::Style() const
{
  return StyleList->currentRow();
}

void TDlgPrint::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TDlgPrint::hideEvent(QHideEvent* event)
{
  // The glyphs are dropped at each hiding, so every showing has to build them again.
  glyphSelected_ = glyphWindow_ = QImage();
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

// The order matters: the options dialog must exist and view_ must be fresh before StyleClick,
// which fills the one from the other.
void TDlgPrint::FormShow()
{
  ReadRememberedPrintOptions(TIniFile(ConfigIniPath()));
  const TRememberedPrintOptions& remembered = RememberedPrintOptions();
  // This dialog is the parent and deletes it; later showings find it already made.
  if (!options_) options_ = new TPCBPrintOptionsDlg(this);
  ApplyCtl3D(this);
  CentreOverMainForm(this);
  // The height follows the screen's resolution: 18 at 96 dots per inch, 27 at 144. The minimum of
  // 15 takes over below 80.
  static_cast<TStyleItemDelegate*>(StyleList->itemDelegate())
      ->SetHeight(std::max(MinPrintStyleItemHeight, StyleItemHeight * logicalDpiY() / 96));
  StyleList->doItemsLayout();
  options_->SetScaleIndex(remembered.ScaleIndex);
  BuildStyleGlyphs();
  // A source may be left unset, and calling an empty std::function throws, so each one is tested
  // before its call.
  view_ = sources_.ActiveView ? sources_.ActiveView() : TPrintViewFacts();
  SetupBtn->setVisible(sources_.PrintSetupVisible && sources_.PrintSetupVisible());
  const int start = StartingPrintStyle(sources_.DisplayStyle ? sources_.DisplayStyle() : -1);
  StyleList->setFocus();
  {
    // The list signals only when the row changes. It is silenced here and StyleClick is called
    // directly, so the options are reloaded exactly once, even when the dialog opens again on the
    // same row.
    const QSignalBlocker quiet(StyleList);
    StyleList->setCurrentRow(start);
  }
  StyleClick(start);
  // A style's options hold none of these four, so they come from the remembered options, which
  // ApplyPrintDialog updates.
  options_->SetCentre(remembered.Centre);
  options_->optSoften->setChecked(remembered.SoftenVazarAdiro);
  options_->optNets->setChecked(remembered.Nets);
  options_->optInvert->setChecked(remembered.Invert);
  EndWaitCursor();
  ApplyDialogLook(this);
  NoteDialogShown();
}

// Takes the colours from the palette as it is at this showing, so the glyphs match the item
// backgrounds the delegate fills.
void TDlgPrint::BuildStyleGlyphs()
{
  const QImage folder = FolderImage->pixmap().toImage();
  glyphSelected_ = GlyphOn(folder, palette().color(QPalette::Highlight));
  glyphWindow_ = GlyphOn(folder, palette().color(QPalette::Base));
}

void TDlgPrint::StyleClick(int style)
{
  DescriptionLabel->setText(QString::fromLatin1(PrintStyleDescription(style)));
  // Picking a style replaces the layers, holes and pads chosen earlier in the options dialog. For
  // the bill of materials there is nothing to set, and the dialog keeps what it had.
  if (options_)
    if (const auto o = PrintStyleOptions(style, view_.LayerVisible)) options_->SetStyleOptions(*o);
  // The bill of materials has no print options.
  OptionsBtn->setEnabled(style != BillOfMaterialsStyle &&
                         !(style == CurrentViewStyle && view_.BillOfMaterialsMode));
}

void TDlgPrint::SetupBtnClick()
{
  PrinterSetup();
  setWindowTitle("Print");
}

void TDlgPrint::OptionsBtnClick()
{
  if (!options_) return;
  BeginWaitCursor();
  // The result is not used: ApplyPrintDialog takes whatever the options dialog holds when OK is
  // pressed here.
  options_->exec();
}

void TDlgPrint::ApplyPrintDialog()
{
  // Tested before anything changes, so a return leaves the settings and the remembered options as
  // they were and the dialog open.
  if (!PrinterAvailable()) {
    ShowMessageBox("Unable to print. No printer installed.", mkError, mbCancel);
    return;
  }
  TPrintDialogChoice choice;
  // With no current row the list answers -1, which is taken as style 0, the current view.
  choice.Style = std::max(Style(), 0);
  if (options_) options_->FillChoice(choice);
  if (PrintsBillOfMaterials(choice, view_)) {
    DeferPrintToHook();
  } else {
    // Must come before the file is written, because this call updates the remembered options that
    // the write below stores.
    ApplyPrintDialogChoice(choice, view_, PrintSettings(), RememberedPrintOptions());
    if (CheckConfigWritable()) {
      TIniFile ini(ConfigIniPath());
      // A failed write is only logged; the print still goes ahead with the settings already
      // filled.
      if (!WriteRememberedPrintOptions(ini)) qWarning("The print options could not be kept");
    }
  }
  done(mrOk);
}

} // namespace tsx
