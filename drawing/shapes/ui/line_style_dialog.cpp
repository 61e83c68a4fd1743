#include "drawing/shapes/ui/line_style_dialog.h"

#include "drawing/shapes/drawing_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/shapes/shape_defaults.h"
#include "drawing/shapes/style_settings.h"
#include "drawing/shapes/ui/style_controls.h"
#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/afx_hook.h"
#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/forms/password_dialogs.h"
#include "framework/view/document_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <vector>

namespace tsx {

namespace {

constexpr int32_t LineStyleHelpContext = 1210, DefaultLineHelpContext = 1514;
constexpr TRect Everywhere{-32768, -32768, 32767, 32767};

QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* text, QRect place)
{
  auto* r = new QRadioButton(QString::fromLatin1(text), parent);
  r->setObjectName(name);
  r->setGeometry(place);
  return r;
}

TStyleSample* MakeSample(QWidget* parent, const char* name, TStyleSample::TKind kind, int value,
                         QRect place)
{
  auto* s = new TStyleSample(kind, value, parent);
  s->setObjectName(name);
  s->setGeometry(place);
  return s;
}

// Checks the radio button of the value, or none when no button has it.
void CheckOnly(QButtonGroup* group, const std::map<int, QRadioButton*>& radios, int value)
{
  const auto it = radios.find(value);
  group->setExclusive(false);
  for (const auto& [v, r] : radios)
    r->setChecked(false);
  if (it != radios.end()) it->second->setChecked(true);
  group->setExclusive(true);
}

std::vector<TAfxDrawingObj*> SelectedShapes()
{
  std::vector<TAfxDrawingObj*> shapes;
  if (TAfxDocumentView* view = ActiveDocumentView())
    for (TAfxDocumentObj* o : view->Selection)
      if (auto* d = dynamic_cast<TAfxDrawingObj*>(o)) shapes.push_back(d);
  return shapes;
}

} // namespace

TStdLineStyleDlg::TStdLineStyleDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("StdLineStyleDlg");

  WidthGroup = new QGroupBox("Thickness", this);
  WidthGroup->setObjectName("WidthGroup");
  WidthGroup->setGeometry(8, 4, 120, 156);
  widthButtons_ = new QButtonGroup(this);
  const struct
  {
    QRadioButton** radio;
    const char* name;
    int width;
    TStyleSample** sample;
    const char* sampleName;
  } widths[] = {
      {&optThick1, "optThick1", 0, nullptr, nullptr}, {&optThick0, "optThick0", 1, &s1, "s1"},
      {&optThick2, "optThick2", 2, &s13, "s13"},      {&optThick3, "optThick3", 3, &s14, "s14"},
      {&optThick4, "optThick4", 4, &s15, "s15"},      {&optThick6, "optThick6", 6, &s16, "s16"},
      {&optThick8, "optThick8", 8, &s21, "s21"},      {&optThick10, "optThick10", 10, &s22, "s22"},
  };
  int y = 18;
  for (const auto& w : widths) {
    // A radio without a caption is only its circle, so that it stays clear of its sample.
    *w.radio = MakeRadio(WidthGroup, w.name, w.width == 0 ? "  Thin    " : "",
                         {8, y, w.width == 0 ? 100 : 20, 16});
    widthButtons_->addButton(*w.radio, w.width);
    widthRadio_[w.width] = *w.radio;
    (*w.radio)->installEventFilter(this);
    const int16_t width = int16_t(w.width);
    connect(*w.radio, &QRadioButton::clicked, this, [this, width] { ChooseWidth(width); });
    if (w.sample) {
      *w.sample =
          MakeSample(WidthGroup, w.sampleName, TStyleSample::Thickness, w.width, {30, y, 80, 16});
      connect(*w.sample, &TStyleSample::Pressed, this, [this, width] { ChooseWidth(width); });
    }
    y += 17;
  }

  StyleGroup = new QGroupBox("Style", this);
  StyleGroup->setObjectName("StyleGroup");
  StyleGroup->setGeometry(136, 4, 133, 84);
  styleButtons_ = new QButtonGroup(this);
  const struct
  {
    QRadioButton** radio;
    const char* name;
    int style;
    TStyleSample** sample;
    const char* sampleName;
  } styles[] = {
      {&optStyleSolid, "optStyleSolid", 6, &s17, "s17"},
      {&optStyleDash, "optStyleDash", 1, &s18, "s18"},
      {&optStyleDashDot, "optStyleDashDot", 3, &s19, "s19"},
      {&optStyleDot, "optStyleDot", 2, &s20, "s20"},
  };
  y = 18;
  for (const auto& s : styles) {
    *s.radio = MakeRadio(StyleGroup, s.name, "", {8, y, 20, 16});
    styleButtons_->addButton(*s.radio, s.style);
    styleRadio_[s.style] = *s.radio;
    const uint8_t style = uint8_t(s.style);
    connect(*s.radio, &QRadioButton::clicked, this, [this, style] { ChooseStyle(style); });
    *s.sample = MakeSample(StyleGroup, s.sampleName, TStyleSample::Dash, s.style, {30, y, 95, 16});
    connect(*s.sample, &TStyleSample::Pressed, this, [this, style] { ChooseStyle(style); });
    y += 16;
  }

  ColourGroup = new QGroupBox("Colour", this);
  ColourGroup->setObjectName("ColourGroup");
  ColourGroup->setGeometry(136, 92, 133, 42);
  SelectedColour = new TColourSwatch(ColourGroup);
  SelectedColour->setObjectName("SelectedColour");
  SelectedColour->setGeometry(8, 16, 40, 18);
  connect(SelectedColour, &TColourSwatch::ColourChosen, this, [this] { ColourChanged = true; });
  ChkNone = new QCheckBox("&None", ColourGroup);
  ChkNone->setObjectName("ChkNone");
  ChkNone->setGeometry(60, 16, 64, 18);

  optRound = new QCheckBox("&Round", this);
  optRound->setObjectName("optRound");
  optRound->setGeometry(136, 140, 60, 18);
  lblRound = new QLabel("Corners", this);
  lblRound->setObjectName("lblRound");
  lblRound->setGeometry(196, 142, 50, 14);

  // The buttons sit along the bottom right, below the groups.
  setFixedSize(277, 197);
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {36, 166, 75, 25});
  // OK applies the choices before it closes.
  OKBtn->SetModalResult(0);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, &TStdLineStyleDlg::OKBtnClick);
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {116, 166, 75, 25});
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {196, 166, 75, 25});
}

void TStdLineStyleDlg::ChooseWidth(int16_t width)
{
  CheckOnly(widthButtons_, widthRadio_, width);
  Width = width;
  WidthChanged = true;
  // Thick lines are always solid.
  if (width != 0) ChooseStyle(spsInsideFrame);
  ChkNone->setChecked(false);
}

void TStdLineStyleDlg::ChooseStyle(uint8_t style)
{
  CheckOnly(styleButtons_, styleRadio_, style == spsNone ? spsInsideFrame : style);
  Style = style;
  StyleChanged = true;
  // Only thin lines can be dashed.
  if (style != spsInsideFrame) ChooseWidth(0);
  ChkNone->setChecked(style == spsNone);
}

uint8_t TStdLineStyleDlg::ShownStyle() const
{
  if (ChkNone->isChecked()) return spsNone;
  const int id = styleButtons_->checkedId();
  return id >= 0 ? uint8_t(id) : Style;
}

bool TStdLineStyleDlg::eventFilter(QObject* watched, QEvent* event)
{
  // A double click on a thickness confirms the dialog.
  if (event->type() == QEvent::MouseButtonDblClick &&
      widthButtons_->buttons().contains(qobject_cast<QAbstractButton*>(watched))) {
    OKBtn->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TStdLineStyleDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TStdLineStyleDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void TStdLineStyleDlg::FormShow()
{
  const TShapeStyleState& st = ShapeStyleState();
  setWindowTitle(st.EditingDefaultSettings ? "Default Settings - Line Properties"
                                           : "Line Properties");
  // The caption follows the box's own text, whatever the font, so that the two never overprint.
  if (NewShellLook) {
    optRound->resize(optRound->sizeHint().width(), optRound->height());
    lblRound->move(optRound->geometry().right() + 3, lblRound->y());
  }
  ApplyCtl3D(this);
  bool roundSeen = false;
  if (st.EditingDefaultSettings) {
    const TLineSettings& e = st.EditedLine;
    SelectedColour->SetColour(e.Colour);
    ChooseStyle(e.Style);
    ChooseWidth(e.Width);
    ChkNone->setChecked(e.Style == spsNone);
    optRound->setTristate(false);
    optRound->setChecked(e.Round);
    roundSeen = true;
  } else {
    optRound->setTristate(true);
    ChkNone->setChecked(false);
    ColourChanged = StyleChanged = WidthChanged = false;
    optRound->setCheckState(Qt::PartiallyChecked);
    bool first = true;
    for (TAfxDrawingObj* shape : SelectedShapes()) {
      if (first) {
        SelectedColour->SetColour(shape->PenColour);
        ChooseStyle(shape->PenStyle);
        ChooseWidth(shape->PenWidth);
        ChkNone->setChecked(shape->PenStyle == spsNone);
        ColourChanged = true;
        first = false;
      }
      // The rectangle selected last decides.
      if (auto* r = dynamic_cast<TAfxRectangleObj*>(shape)) {
        optRound->setCheckState(r->Rounded ? Qt::Checked : Qt::Unchecked);
        roundSeen = true;
      }
    }
    // Opening the dialog changes nothing: the document is not marked modified here.
    if (first) {
      const TShapeDefaults& d = ShapeDefaults();
      SelectedColour->SetColour(d.PenColour);
      ChooseWidth(d.PenWidth);
      ChooseStyle(d.PenStyle);
      ColourChanged = true;
      optRound->setCheckState(d.Rounded ? Qt::Checked : Qt::Unchecked);
      roundSeen = true;
    }
  }
  optRound->setEnabled(roundSeen);
  lblRound->setEnabled(roundSeen);
  if (roundSeen && optRound->checkState() != Qt::PartiallyChecked) optRound->setTristate(false);
  CentreOverMainForm(this);
  ApplyDialogLook(this);
  EndWaitCursor();
  NoteDialogShown();
}

void TStdLineStyleDlg::OKBtnClick()
{
  Style = ShownStyle();
  TShapeStyleState& st = ShapeStyleState();
  const bool roundApplies = optRound->isEnabled() && optRound->checkState() != Qt::PartiallyChecked;
  const bool rounded = optRound->checkState() == Qt::Checked;
  if (st.EditingDefaultSettings) {
    st.EditedLine = {SelectedColour->Colour(), Width, Style, rounded};
    done(mrOk);
    return;
  }
  TAfxDocumentView* view = ActiveDocumentView();
  const std::vector<TAfxDrawingObj*> shapes = SelectedShapes();
  if (!shapes.empty()) {
    const TColor colour = SelectedColour->Colour();
    auto changes = [&](const TAfxDrawingObj& s) {
      const auto* r = dynamic_cast<const TAfxRectangleObj*>(&s);
      return (ColourChanged && s.PenColour != colour) || (WidthChanged && s.PenWidth != Width) ||
             (StyleChanged && s.PenStyle != Style) || (r && roundApplies && r->Rounded != rounded);
    };
    bool anyChange = false;
    for (const TAfxDrawingObj* s : shapes)
      anyChange = anyChange || changes(*s);
    // Pressing OK on what is already there stores no undo step, so the last real one is kept.
    if (anyChange) {
      if (view) view->DrawSelectionHandles();
      StoreUndo(shapes.front()->Document, "Line Style");
      for (TAfxDrawingObj* s : shapes) {
        if (ColourChanged) SetShapePenColour(*s, colour);
        if (WidthChanged) SetShapePenWidth(*s, Width);
        if (StyleChanged) SetShapePenStyle(*s, Style);
        if (auto* r = dynamic_cast<TAfxRectangleObj*>(s); r && roundApplies) {
          r->Rounded = rounded;
          r->Invalidate();
        }
        if (s->Document) s->Document->SetModified();
      }
      if (view) {
        view->PaintSelection(view->GetCanvas(), Everywhere, {0, 0});
        view->SurfaceChanged();
      }
    }
  } else {
    TShapeDefaults& d = ShapeDefaults();
    d.PenColour = SelectedColour->Colour();
    d.PenWidth = Width;
    d.PenStyle = Style;
    if (roundApplies) d.Rounded = rounded;
    if (st.InfoMessages)
      ShowMessageBox("No object was selected so the default line style has been set. Any shapes "
                     "added from now on will take on the chosen line style.",
                     mkInformation, mbOK);
  }
  done(mrOk);
}

int ShowLineStyleDialog()
{
  BeginWaitCursor();
  return RunStyleDialog(new TStdLineStyleDlg(QApplication::activeWindow()), LineStyleHelpContext,
                        DefaultLineHelpContext);
}

void EditDefaultLineStyle()
{
  if (!CheckOptionsPassword()) return;
  TShapeStyleState& st = ShapeStyleState();
  TDefaultSettingsMode mode;
  st.EditedLine = st.DefaultLine;
  if (ShowLineStyleDialog() != mrOk) return;
  st.DefaultLine = st.EditedLine;
  SaveDefaultLineStyle();
  TShapeDefaults& d = ShapeDefaults();
  d.PenColour = st.DefaultLine.Colour;
  d.PenWidth = st.DefaultLine.Width;
  d.PenStyle = st.DefaultLine.Style;
  d.Rounded = st.DefaultLine.Round;
}

} // namespace tsx
