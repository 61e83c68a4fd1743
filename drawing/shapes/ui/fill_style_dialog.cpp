/*
 * Lets the user pick a fill colour and pattern and applies them to one of three places. In
 * default-settings mode OK changes only the edited copy, which EditDefaultFillStyle then makes the
 * default and saves. Otherwise OK goes to the selected shapes and texts as one undo step, or to
 * the shape defaults when nothing fillable is selected. The selection is gathered twice, once on
 * showing to choose the fill displayed and again on OK. Clear exists as a style only inside the
 * dialog: outside it, it becomes the colour clNone with style 0.
 */
#include "drawing/shapes/ui/fill_style_dialog.h"

#include "drawing/shapes/drawing_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/shape_defaults.h"
#include "drawing/shapes/style_settings.h"
#include "drawing/shapes/ui/style_controls.h"
#include "drawing/shapes/ui/style_dialog_runs.h"
#include "drawing/text/text_obj.h"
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
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>

#include <vector>

namespace tsx {

namespace {

constexpr int32_t FillStyleHelpContext = 1211, DefaultFillHelpContext = 1515;

// The fillable objects of the active view's selection: shapes other than lines, and texts.
struct TFillTargets
{
  std::vector<TAfxDrawingObj*> shapes;
  std::vector<TAfxTextObj*> texts;
  // The first fillable object of either kind in selection order. Its fill is the one the dialog
  // shows, and its document takes the undo step.
  TAfxDocumentObj* first = nullptr;
  bool empty() const { return shapes.empty() && texts.empty(); }
};

TFillTargets SelectedFillTargets()
{
  TFillTargets t;
  TAfxDocumentView* view = ActiveDocumentView();
  // Without a view the result is empty, which callers treat like an empty selection.
  if (!view) return t;
  for (TAfxDocumentObj* o : view->Selection) {
    if (auto* text = dynamic_cast<TAfxTextObj*>(o)) {
      t.texts.push_back(text);
    } else if (auto* shape = dynamic_cast<TAfxDrawingObj*>(o);
               shape && !dynamic_cast<TAfxLineObj*>(o)) {
      t.shapes.push_back(shape);
    } else {
      continue;
    }
    if (!t.first) t.first = o;
  }
  return t;
}

} // namespace

TStdFillStyleDlg::TStdFillStyleDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("StdFillStyleDlg");
  setFixedSize(284, 197);

  PatternGroup = new QGroupBox("Pattern", this);
  PatternGroup->setObjectName("PatternGroup");
  PatternGroup->setGeometry(8, 4, 160, 156);
  buttons_ = new QButtonGroup(this);
  // The rows stand in screen order, which differs from the style numbers: the third row is style
  // 5. Each row holds the addresses of the members that the loop fills in. Clear has no sample,
  // hence its null pointers.
  const struct
  {
    QRadioButton** radio;
    const char* name;
    int style;
    TStyleSample** sample;
    const char* sampleName;
  } rows[] = {
      {&optStyleClear, "optStyleClear", FillDialogClear, nullptr, nullptr},
      {&optStyleSolid, "optStyleSolid", 0, &Shape1, "Shape1"},
      {&optStyleDiag1, "optStyleDiag1", 5, &Shape2, "Shape2"},
      {&optStyleCross, "optStyleCross", 6, &Shape3, "Shape3"},
      {&optStyleDiagCross, "optStyleDiagCross", 7, &Shape4, "Shape4"},
      {&optStyleDiag2, "optStyleDiag2", 4, &Shape5, "Shape5"},
      {&optStyleHorz, "optStyleHorz", 2, &Shape6, "Shape6"},
      {&optStyleVert, "optStyleVert", 3, &Shape7, "Shape7"},
  };
  int y = 18;
  for (const auto& r : rows) {
    const bool clear = r.style == FillDialogClear;
    *r.radio = new QRadioButton(clear ? "  Clear  " : "", PatternGroup);
    (*r.radio)->setObjectName(r.name);
    (*r.radio)->setGeometry(8, y, clear ? 80 : 20, 16);
    (*r.radio)->installEventFilter(this);
    buttons_->addButton(*r.radio, r.style);
    radios_[r.style] = *r.radio;
    // Copied so that the handlers can capture it by value; the table is gone once the constructor
    // returns.
    const uint8_t style = uint8_t(r.style);
    // Qt sends clicked for the user's clicks but not for setChecked, so ChooseStyle can set the
    // buttons without calling itself again.
    connect(*r.radio, &QRadioButton::clicked, this, [this, style] { ChooseStyle(style); });
    if (r.sample) {
      *r.sample = new TStyleSample(TStyleSample::Pattern, r.style, PatternGroup);
      (*r.sample)->setObjectName(r.sampleName);
      (*r.sample)->setGeometry(30, y, 120, 15);
      connect(*r.sample, &TStyleSample::Pressed, this, [this, style] { ChooseStyle(style); });
    }
    // Eight rows from 18 in steps of 17 put the last at 137, ending at 153 in a group 156 high.
    // Another row needs a taller group.
    y += 17;
  }

  ColourGroup = new QGroupBox("Colour", this);
  ColourGroup->setObjectName("ColourGroup");
  ColourGroup->setGeometry(176, 4, 100, 48);
  SelectedColour = new TColourSwatch(ColourGroup);
  SelectedColour->setObjectName("SelectedColour");
  SelectedColour->setGeometry(10, 18, 80, 20);
  connect(SelectedColour, &TColourSwatch::ColourChosen, this, [this] {
    ColourChanged = true;
    // A colour is a fill: Clear gives way to Solid.
    if (Style == FillDialogClear) ChooseStyle(0);
  });

  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {43, 166, 75, 25});
  // Closing is left to OKBtnClick, which calls done once the fill has been applied.
  OKBtn->SetModalResult(0);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, &TStdFillStyleDlg::OKBtnClick);
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {123, 166, 75, 25});
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {203, 166, 75, 25});
}

// Selects a style from a radio button, a sample or code. A style without a button leaves all of
// them unchecked but is still kept in Style.
void TStdFillStyleDlg::ChooseStyle(uint8_t style)
{
  const auto it = radios_.find(style);
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
  // are cleared.
  buttons_->setExclusive(false);
  for (const auto& [v, r] : radios_)
    r->setChecked(false);
  if (it != radios_.end()) it->second->setChecked(true);
  buttons_->setExclusive(true);
  Style = style;
  StyleChanged = true;
}

void TStdFillStyleDlg::ShowFill(TColor colour, uint8_t style)
{
  // No colour means Clear, whatever style came with it. The swatch gets 0 because clNone is not a
  // colour it could show.
  if (colour == clNone) {
    SelectedColour->SetColour(0);
    ChooseStyle(FillDialogClear);
  } else {
    SelectedColour->SetColour(colour);
    ChooseStyle(style);
  }
}

bool TStdFillStyleDlg::eventFilter(QObject* watched, QEvent* event)
{
  // An object that is not a button casts to null, which the group does not contain. The first
  // click of the pair has already chosen the style.
  if (event->type() == QEvent::MouseButtonDblClick &&
      buttons_->buttons().contains(qobject_cast<QAbstractButton*>(watched))) {
    OKBtn->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TStdFillStyleDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TStdFillStyleDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void TStdFillStyleDlg::FormShow()
{
  const TShapeStyleState& st = ShapeStyleState();
  setWindowTitle(st.EditingDefaultSettings ? "Default Settings - Fill Properties"
                                           : "Fill Properties");
  ColourChanged = StyleChanged = false;
  ApplyCtl3D(this);
  if (st.EditingDefaultSettings) {
    ShowFill(st.EditedFill.Colour, st.EditedFill.Style);
    ColourChanged = StyleChanged = true;
  } else {
    // Opening the dialog changes nothing: the document is not marked modified here.
    const TFillTargets t = SelectedFillTargets();
    // With nothing fillable selected, first is null, both casts give null and the shape defaults
    // are shown.
    if (auto* text = dynamic_cast<TAfxTextObj*>(t.first))
      ShowFill(text->FillColour, text->FillStyle);
    else if (auto* shape = dynamic_cast<TAfxDrawingObj*>(t.first))
      ShowFill(shape->BrushColour, shape->BrushStyle);
    else
      ShowFill(ShapeDefaults().BrushColour, ShapeDefaults().BrushStyle);
    // ShowFill has already set StyleChanged by way of ChooseStyle. With both flags true, OK gives
    // every selected shape the colour and the pattern displayed, including shapes whose fill
    // differed from the first one's.
    ColourChanged = true;
  }
  CentreOverMainForm(this);
  ApplyDialogLook(this);
  // Ends the wait cursor that ShowFillStyleDialog began before making the dialog.
  EndWaitCursor();
  NoteDialogShown();
}

void TStdFillStyleDlg::OKBtnClick()
{
  TShapeStyleState& st = ShapeStyleState();
  const bool clear = Style == FillDialogClear;
  const TColor colour = SelectedColour->Colour();
  // The fill the edited values or the defaults take, as the dialog stands.
  auto updateFill = [&](TFillSettings& f) {
    // Clear overrides both flags and stores style 0, so the dialog's own Clear number does not
    // reach a shape or the settings.
    if (clear) {
      f = {clNone, 0};
      return;
    }
    if (ColourChanged) f.Colour = colour;
    if (StyleChanged) f.Style = Style;
  };
  if (st.EditingDefaultSettings) {
    // Only the edited copy changes here, and the selection is left alone.
    updateFill(st.EditedFill);
    done(mrOk);
    return;
  }
  const TFillTargets t = SelectedFillTargets();
  // Works out a shape's new fill without touching the shape, so the same rule serves both the
  // comparison and the change.
  auto shapeTarget = [&](const TAfxDrawingObj& s) {
    TFillSettings f{s.BrushColour, s.BrushStyle};
    updateFill(f);
    return f;
  };
  // Texts take the dialog's colour and pattern without regard to the changed flags.
  auto textTarget = [&](const TAfxTextObj&) {
    return clear ? TFillSettings{clNone, 0} : TFillSettings{colour, Style};
  };
  bool anyChange = false;
  for (const TAfxDrawingObj* s : t.shapes)
    anyChange = anyChange || !(shapeTarget(*s) == TFillSettings{s->BrushColour, s->BrushStyle});
  for (const TAfxTextObj* x : t.texts)
    anyChange = anyChange || !(textTarget(*x) == TFillSettings{x->FillColour, x->FillStyle});
  // Only a real change stores an undo step, so that the last real one is kept.
  if (anyChange) {
    // A change needs at least one target, so first is not null here.
    TAfxDocument* doc = t.first->Document;
    StoreUndo(doc, "Fill Style");
    for (TAfxDrawingObj* s : t.shapes) {
      const TFillSettings f = shapeTarget(*s);
      // Each property is set only where it differs, so a shape that already has the fill is not
      // touched.
      if (f.Colour != s->BrushColour) SetShapeBrushColour(*s, f.Colour);
      if (f.Style != s->BrushStyle) SetShapeBrushStyle(*s, f.Style);
    }
    for (TAfxTextObj* x : t.texts) {
      const TFillSettings f = textTarget(*x);
      x->FillColour = f.Colour;
      x->FillStyle = f.Style;
      x->Invalidate();
    }
    if (doc) doc->SetModified();
  }
  // Also reached when only lines are selected, since they are not fill targets. This changes the
  // defaults for new objects in this session; the settings file is not written.
  if (t.empty()) {
    TShapeDefaults& d = ShapeDefaults();
    TFillSettings f{d.BrushColour, d.BrushStyle};
    updateFill(f);
    d.BrushColour = f.Colour;
    d.BrushStyle = f.Style;
    if (st.InfoMessages)
      ShowMessageBox("No object was selected so the default fill style has been set. Any text or "
                     "shapes added from now on will take on the chosen fill style.",
                     mkInformation, mbOK);
  }
  done(mrOk);
}

int ShowFillStyleDialog()
{
  BeginWaitCursor();
  return RunStyleDialog(new TStdFillStyleDlg(QApplication::activeWindow()), FillStyleHelpContext,
                        DefaultFillHelpContext);
}

void EditDefaultFillStyle()
{
  if (!CheckOptionsPassword()) return;
  TShapeStyleState& st = ShapeStyleState();
  TDefaultSettingsMode mode;
  // Starts from the default in force, so values left by an earlier cancelled edit do not reappear.
  st.EditedFill = st.DefaultFill;
  // Leaving here on anything but OK keeps DefaultFill as it was. The mode object lives until the
  // function returns, so it spans the whole run of the dialog.
  if (ShowFillStyleDialog() != mrOk) return;
  st.DefaultFill = st.EditedFill;
  // Saving reads DefaultFill, so the edited copy must be moved there first. The shape defaults
  // below take the new fill whether or not the file could be written.
  SaveDefaultFillStyle();
  ShapeDefaults().BrushColour = st.DefaultFill.Colour;
  ShapeDefaults().BrushStyle = st.DefaultFill.Style;
}

} // namespace tsx
