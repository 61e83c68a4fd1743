#pragma once
// The Edit Polygon dialog: switches a polygon between a series of connected lines and a closed
// polygon, and allows or forbids reshaping it node by node.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tsx {

class TAfxBitBtn;
class TAfxDocumentView;
class TAfxPolygonObj;

constexpr int32_t EditPolygonHelpContext = 1411;

class TEditPolygonForm : public QDialog
{
  Q_OBJECT

public:
  TEditPolygonForm(TAfxPolygonObj& polygon, QWidget* parent = nullptr);

  TAfxPolygonObj& Polygon;
  QLabel* Intro;
  QGroupBox* StyleGroup;
  QLabel* StyleText;
  QRadioButton* optOpen;
  QRadioButton* optClosed;
  QLabel* i1;
  QLabel* i2;
  QGroupBox* ReshapeGroup;
  QLabel* ReshapeText;
  QCheckBox* optEditNodes;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FormShow();
};

// Gives the polygon the choices: one undo step "Edit Polygon" when anything changes, none
// otherwise, with the view's selection handles redrawn around the change. Answers whether
// anything changed.
bool ApplyPolygonChoices(TAfxPolygonObj& polygon, TAfxDocumentView* view, bool editNodes,
                         bool closed);
// Runs the dialog for the polygon (made under the wait cursor, freed afterwards); OK applies it.
void RunEditPolygonDialog(TAfxPolygonObj& polygon);

} // namespace tsx
