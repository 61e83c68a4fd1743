#pragma once
// The options dialog's list of the nine printable layers: each row a check square (crossed when
// the layer prints) and the layer's name. A click on the square flips the row; Space flips the
// current row.
#include "bom/print/print_styles.h"

#include <QListWidget>

namespace tsx {

// Rows are at least this high, at 96 dots per inch.
constexpr int MinPrintLayerRowHeight = 24;
// A press at most this far from the left edge is on the check square.
constexpr int PrintLayerToggleWidth = 17;

class TPrintLayerList : public QListWidget
{
  Q_OBJECT

public:
  explicit TPrintLayerList(QWidget* parent = nullptr);

  const TPrintLayerRows& Rows() const { return rows_; }
  void SetRows(const TPrintLayerRows& rows);
  bool Printed(int row) const;
  void SetPrinted(int row, bool printed);
  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int height);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void RedrawRow(int row);

  TPrintLayerRows rows_{};
  int rowHeight_ = MinPrintLayerRowHeight;
  // The press was on a check square; the click that follows flips that row.
  bool toggleArmed_ = false;
  int armedRow_ = -1;
};

} // namespace tsx
