/*
 * Lets the user pick a font in a modal dialog and hands the result back to the caller that asked
 * for it. InstallFontDialog registers a handler that builds a TFontDlg from the caller's
 * TFontChoice, runs it and writes the new choice back only after OK. The controls themselves hold
 * the state: Choice reads them afresh, and both the sample text and the OK check are built on what
 * it returns. The style list's row number doubles as a pair of bold and italic bits, so the
 * constructor and Choice must agree on that coding.
 */
#include "drawing/text/ui/font_dialog_form.h"

#include "drawing/text/text_style.h"
#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_colour_combo_box.h"
#include "framework/controls/help_context.h"
#include "platform/font_files.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>

#include <algorithm>
#include <cctype>

namespace tsx {

namespace {

// The style list's entries, in the order of the font style bits they stand for.
const char* const StyleNames[] = {"Regular", "Bold", "Italic", "Bold Italic"};

QLabel* MakeLabel(QWidget* parent, const char* text, QRect place, QWidget* buddy)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setGeometry(place);
  label->setBuddy(buddy);
  return label;
}

TAfxBitBtn* MakeButton(QWidget* parent, const char* name, const char* caption, TBitBtnKind kind,
                       QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(caption));
  button->setGeometry(place);
  return button;
}

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can give for bytes above 127.
std::string Lower(std::string s)
{
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// A name exists when the font files hold that family, directly or as a core name's stand-in.
bool FontExists(const std::string& name)
{
  if (name.empty()) return false;
  const auto file = FindFontFile(name, false, false);
  // A file alone is not enough: its family must also equal the name after substitution, ignoring
  // case, so a lookup that answers with some other family counts as no such font.
  return file && Lower(file->family) == Lower(SubstituteFontFamily(name));
}

} // namespace

TFontDlg::TFontDlg(const TFontChoice& font, int32_t helpContext, QWidget* parent) : QDialog(parent)
{
  setObjectName("FontDlg");
  setWindowTitle("Font");
  setFixedSize(420, 236);
  SetHelpContext(this, helpContext);

  FontNameCombo = new QComboBox(this);
  FontNameCombo->setObjectName("FontNameCombo");
  FontNameCombo->setEditable(true);
  FontNameCombo->setInsertPolicy(QComboBox::NoInsert);
  // Families that do not scale are left out of the list, but the box is editable, so a name
  // outside the list can still be typed and is checked on OK.
  for (const QString& family : QFontDatabase::families())
    if (QFontDatabase::isScalable(family)) FontNameCombo->addItem(family);
  FontNameCombo->setGeometry(8, 24, 170, 22);
  FontNameCombo->lineEdit()->setMaxLength(int(FontNameCapacity));
  MakeLabel(this, "&Font:", {8, 6, 170, 16}, FontNameCombo);

  FontStyleCombo = new QComboBox(this);
  FontStyleCombo->setObjectName("FontStyleCombo");
  for (const char* s : StyleNames)
    FontStyleCombo->addItem(QString::fromLatin1(s));
  FontStyleCombo->setGeometry(186, 24, 110, 22);
  MakeLabel(this, "Font st&yle:", {186, 6, 110, 16}, FontStyleCombo);

  FontSizeSpin = new QSpinBox(this);
  FontSizeSpin->setObjectName("FontSizeSpin");
  FontSizeSpin->setRange(MinFontDialogSize, MaxFontDialogSize);
  FontSizeSpin->setGeometry(304, 24, 60, 22);
  MakeLabel(this, "&Size:", {304, 6, 60, 16}, FontSizeSpin);

  UnderlineCheck = new QCheckBox("&Underline", this);
  UnderlineCheck->setObjectName("UnderlineCheck");
  UnderlineCheck->setGeometry(8, 60, 110, 20);
  StrikeOutCheck = new QCheckBox("Stri&keout", this);
  StrikeOutCheck->setObjectName("StrikeOutCheck");
  StrikeOutCheck->setGeometry(8, 84, 110, 20);
  ColourCombo = new TAfxColourComboBox(this, false);
  ColourCombo->setObjectName("ColourCombo");
  ColourCombo->setGeometry(8, 128, 170, 22);
  MakeLabel(this, "&Colour:", {8, 110, 170, 16}, ColourCombo);

  SampleLabel = new QLabel("AaBbYyZz", this);
  SampleLabel->setObjectName("SampleLabel");
  SampleLabel->setGeometry(186, 60, 226, 90);
  SampleLabel->setAlignment(Qt::AlignCenter);
  SampleLabel->setFrameShape(QFrame::StyledPanel);

  OKBtn = MakeButton(this, "OKBtn", "OK", bkCustom, {168, 200, 73, 25});
  OKBtn->setDefault(true);
  CancelBtn = MakeButton(this, "CancelBtn", "Cancel", bkCancel, {250, 200, 73, 25});
  HelpBtn = MakeButton(this, "HelpBtn", "&Help", bkHelp, {332, 200, 73, 25});
  HelpBtn->SetTag(HelpButtonTag);
  connect(OKBtn, &QPushButton::clicked, this, &TFontDlg::OKBtnClick);

  FontNameCombo->setEditText(StringToQString(font.Name));
  // Bold adds 1 and italic adds 2, so bold italic gives row 3, the last entry of StyleNames.
  // Reordering that list would break this and Choice.
  const int styleIndex = ((font.Style & fsBold) ? 1 : 0) + ((font.Style & fsItalic) ? 2 : 0);
  FontStyleCombo->setCurrentIndex(styleIndex);
  FontSizeSpin->setValue(std::clamp<int>(font.Size, MinFontDialogSize, MaxFontDialogSize));
  UnderlineCheck->setChecked(font.Style & fsUnderline);
  StrikeOutCheck->setChecked(font.Style & fsStrikeOut);
  ColourCombo->SetColour(font.Colour);

  // Connected only after the fields are filled, so the starting values do not redraw the sample
  // from a half-filled form; the direct call below draws it once.
  connect(FontNameCombo, &QComboBox::editTextChanged, this, &TFontDlg::UpdateSample);
  connect(FontStyleCombo, &QComboBox::currentIndexChanged, this, &TFontDlg::UpdateSample);
  connect(FontSizeSpin, &QSpinBox::valueChanged, this, &TFontDlg::UpdateSample);
  connect(UnderlineCheck, &QCheckBox::toggled, this, &TFontDlg::UpdateSample);
  connect(StrikeOutCheck, &QCheckBox::toggled, this, &TFontDlg::UpdateSample);
  UpdateSample();
}

TFontChoice TFontDlg::Choice() const
{
  TFontChoice f;
  // The name is cut again after conversion, since the edit field's limit counts UTF-16 units and
  // not the bytes of the converted string.
  f.Name = QStringToString(FontNameCombo->currentText().trimmed()).substr(0, FontNameCapacity);
  f.Size = int16_t(FontSizeSpin->value());
  const int s = FontStyleCombo->currentIndex();
  // Undoes the row coding: row 2 has only the second bit set and gives italic without bold.
  f.Style = uint8_t(((s & 1) ? fsBold : 0) | ((s & 2) ? fsItalic : 0) |
                    (UnderlineCheck->isChecked() ? fsUnderline : 0) |
                    (StrikeOutCheck->isChecked() ? fsStrikeOut : 0));
  f.Colour = ColourCombo->SelectedColor();
  return f;
}

void TFontDlg::OKBtnClick()
{
  if (!FontExists(Choice().Name)) {
    ShowMessageBox(NoSuchFontMessage, mkWarning, mbOK);
    FontNameCombo->setFocus();
    return;
  }
  done(mrOk);
}

void TFontDlg::UpdateSample()
{
  const TFontChoice f = Choice();
  QFont font(StringToQString(f.Name));
  font.setPointSize(f.Size);
  font.setBold(f.Style & fsBold);
  font.setItalic(f.Style & fsItalic);
  font.setUnderline(f.Style & fsUnderline);
  font.setStrikeOut(f.Style & fsStrikeOut);
  SampleLabel->setFont(font);
}

void TFontDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (CommonDialogCtl3D()) ApplyCtl3D(this);
  CentreOverMainForm(this);
  FontNameCombo->setFocus();
  NoteDialogShown();
}

void TFontDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void InstallFontDialog()
{
  SetFontDialogHandler([](TFontChoice& font, int32_t helpContext) {
    // exec runs its own event loop, in which the parent window may be destroyed and take the
    // dialog with it. QPointer then turns null, and the handler answers false without touching the
    // dialog or the caller's font.
    QPointer<TFontDlg> form = new TFontDlg(font, helpContext, QApplication::activeWindow());
    const int result = form->exec();
    if (!form) return false;
    const bool ok = result == mrOk;
    if (ok) font = form->Choice();
    // The choice has to be read before this, as it comes from the controls. Without the delete, a
    // form with a parent would live on until that parent goes.
    delete form.data();
    return ok;
  });
}

} // namespace tsx
