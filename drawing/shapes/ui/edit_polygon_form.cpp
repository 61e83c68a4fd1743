/*
 * Builds and runs the dialog for a polygon's style and node editing, then applies the answer. The
 * form reads the polygon when it is shown but never writes to it: RunEditPolygonDialog takes the
 * choices from the controls after OK and passes them to ApplyPolygonChoices. That function
 * compares them with the polygon's present state, so pressing OK without a change leaves the
 * document and its undo step alone. Cancelling needs no restoring for the same reason.
 */
#include "drawing/shapes/ui/edit_polygon_form.h"

#include "drawing/shapes/polygon_obj.h"
#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>

namespace tsx {

namespace {

// The parent owns the label and deletes it, as with the other controls made here.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect place)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setWordWrap(true);
  return label;
}

TAfxBitBtn* MakeButton(QWidget* parent, const char* name, TBitBtnKind kind, const char* text,
                       QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(text));
  button->setGeometry(place);
  button->SetSpacing(-1);
  return button;
}

// The two pictures: connected lines, and a filled polygon.
QPixmap StylePicture(bool closed)
{
  QPixmap pixmap(40, 32);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  // Both pictures use the same four points. The open one stops at (36, 8); drawPolygon also joins
  // that point to (4, 26) and fills the inside.
  const QPoint points[] = {{4, 26}, {14, 6}, {26, 22}, {36, 8}};
  painter.setPen(QPen(Qt::black, 2));
  if (closed) {
    painter.setBrush(QColor(0, 128, 128));
    painter.drawPolygon(points, 4);
  } else {
    painter.drawPolyline(points, 4);
  }
  return pixmap;
}

} // namespace

// The form keeps a reference to the polygon, which must therefore outlive the dialog.
TEditPolygonForm::TEditPolygonForm(TAfxPolygonObj& polygon, QWidget* parent)
    : QDialog(parent), Polygon(polygon)
{
  setObjectName("EditPolygonForm");
  setWindowTitle("Edit Polygon");
  setFixedSize(348, 264);
  SetHelpContext(this, EditPolygonHelpContext);

  Intro = MakeLabel(this, "Intro", "Choose the details of the polygon.", {8, 8, 240, 16});
  StyleGroup = new QGroupBox("Style", this);
  StyleGroup->setObjectName("StyleGroup");
  StyleGroup->setGeometry(8, 30, 240, 136);
  StyleText = MakeLabel(StyleGroup, "StyleText", "Specify the style of the selected polygon.",
                        {8, 18, 224, 30});
  optOpen = new QRadioButton("&Open", StyleGroup);
  optOpen->setObjectName("optOpen");
  optOpen->setGeometry(60, 54, 170, 20);
  optClosed = new QRadioButton("&Closed", StyleGroup);
  optClosed->setObjectName("optClosed");
  optClosed->setGeometry(60, 94, 170, 20);
  i1 = new QLabel(StyleGroup);
  i1->setObjectName("i1");
  i1->setPixmap(StylePicture(false));
  i1->setGeometry(10, 48, 40, 32);
  i1->setToolTip("...a series of connected lines");
  i2 = new QLabel(StyleGroup);
  i2->setObjectName("i2");
  i2->setPixmap(StylePicture(true));
  i2->setGeometry(10, 88, 40, 32);
  i2->setToolTip("...a hollow or filled polygon");
  // The pictures are plain labels with no click of their own, so the filter makes them act as
  // choices. The radio buttons handle single clicks themselves and are watched for double clicks.
  for (QWidget* w : std::initializer_list<QWidget*>{optOpen, optClosed, i1, i2})
    w->installEventFilter(this);

  ReshapeGroup = new QGroupBox("Reshape", this);
  ReshapeGroup->setObjectName("ReshapeGroup");
  ReshapeGroup->setGeometry(8, 172, 240, 84);
  ReshapeText =
      MakeLabel(ReshapeGroup, "ReshapeText",
                "You can prevent each point on the shape from being edited.", {8, 18, 224, 30});
  optEditNodes = new QCheckBox("&Allow Polygon To Be Reshaped", ReshapeGroup);
  optEditNodes->setObjectName("optEditNodes");
  optEditNodes->setGeometry(8, 54, 224, 20);

  OKBtn = MakeButton(this, "OKBtn", bkOK, "OK", {260, 8, 77, 23});
  CancelBtn = MakeButton(this, "CancelBtn", bkCancel, "Cancel", {260, 35, 77, 23});
  BtnHelp = MakeButton(this, "BtnHelp", bkHelp, "&Help", {260, 70, 77, 23});
  BtnHelp->SetTag(HelpButtonTag);
}

void TEditPolygonForm::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TEditPolygonForm::hideEvent(QHideEvent* event)
{
  // Pairs with NoteDialogShown at the end of FormShow, so each showing is matched by a hiding.
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

bool TEditPolygonForm::eventFilter(QObject* watched, QEvent* event)
{
  // A press only selects, and the event still goes on to the base class.
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == i1) optOpen->setChecked(true);
    if (watched == i2) optClosed->setChecked(true);
  }
  // A double click on a picture or a choice is the choice and OK at once.
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == i1 || watched == optOpen) optOpen->setChecked(true);
    if (watched == i2 || watched == optClosed) optClosed->setChecked(true);
    // The choice is set before the click, because OK makes the caller read the radio buttons.
    // Returning true keeps the event from the control itself.
    OKBtn->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Runs at each showing and loads the controls from the polygon anew, dropping choices left from an
// earlier showing.
void TEditPolygonForm::FormShow()
{
  ApplyCtl3D(this);
  CentreOverMainForm(this);
  optEditNodes->setChecked(Polygon.EditNodes != 0);
  // Exactly one of these two calls passes true. Radio buttons with the same parent exclude one
  // another, so checking that one clears the other.
  optClosed->setChecked(Polygon.Closed != 0);
  optOpen->setChecked(Polygon.Closed == 0);
  ApplyDialogLook(this);
  NoteDialogShown();
}

bool ApplyPolygonChoices(TAfxPolygonObj& polygon, TAfxDocumentView* view, bool editNodes,
                         bool closed)
{
  // The stored values are compared as yes or no, so any nonzero value equals a checked box and
  // does not count as a change.
  const bool nodesChange = (polygon.EditNodes != 0) != editNodes;
  const bool closedChange = (polygon.Closed != 0) != closed;
  if (!nodesChange && !closedChange) return false;
  // Stored before the first field is touched, so that the undo step holds the old state.
  if (polygon.Document) StoreUndo(polygon.Document, "Edit Polygon");
  const bool handles = view && view->IsSelected(&polygon);
  // Drawn once with the polygon as it was and once after the change. The condition is worked out
  // beforehand so that both calls happen or neither does.
  if (handles) view->DrawSelectionHandles();
  polygon.EditNodes = editNodes ? 1 : 0;
  // SetClosed is called only for a real switch; a change to node editing alone does not go through
  // it.
  if (closedChange) polygon.SetClosed(closed);
  if (polygon.Document) polygon.Document->SetModified();
  if (handles) view->DrawSelectionHandles();
  return true;
}

void RunEditPolygonDialog(TAfxPolygonObj& polygon)
{
  // The guarded pointer turns null if the form is destroyed while it runs, for instance together
  // with its parent window. The choices are then not read, and deleting null does nothing.
  QPointer<TEditPolygonForm> form;
  {
    // The block ends the wait cursor before the dialog starts taking input.
    TWaitCursorScope wait;
    form = new TEditPolygonForm(polygon, QApplication::activeWindow());
  }
  const int result = form->exec();
  if (form && result == mrOk)
    ApplyPolygonChoices(polygon, ActiveDocumentView(), form->optEditNodes->isChecked(),
                        form->optClosed->isChecked());
  delete form.data();
}

} // namespace tsx
