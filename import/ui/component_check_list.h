#pragma once
// The component lists of the import's dialogs: one row per component or kind, with the box that
// says whether it is imported, its name and the PCB symbol it takes. A plain left click on the
// box asks to toggle the row; a double-click asks to edit it. The owner decides what the rows
// show and what the requests do.
#include <QTreeWidget>

#include <string>

namespace tsx {

// The box: 13 x 13 pixels, 2 from the row's left edge, the name at 19 pixels.
constexpr int ComponentBoxSize = 13;
constexpr int ComponentBoxLeft = 2;
constexpr int ComponentNameLeft = 19;
// A mouse-down this far from the row's left edge is a click on the box.
constexpr int ComponentBoxHitWidth = 17;
constexpr int ComponentRowHeight = 17;

struct TComponentRow
{
  std::string Name;   // document text
  std::string Symbol; // document text
  bool Checked = false;
  bool NameGrey = false;
  bool SymbolGrey = false;
};

// The selected row of a list of rows; -1 without one.
int SelectedTreeRow(const QTreeWidget& list);

class TComponentCheckList : public QTreeWidget
{
  Q_OBJECT

public:
  // The symbol column starts `symbolLeft` pixels from the row's left edge.
  TComponentCheckList(QWidget* parent, const char* name, const QString& nameHeader,
                      const QString& symbolHeader, int symbolLeft);

  void SetRows(const std::vector<TComponentRow>& rows);
  void SetRow(int row, const TComponentRow& content);
  bool RowChecked(int row) const;
  int SelectedRow() const { return SelectedTreeRow(*this); }

signals:
  void ToggleRequested(int row);
  void EditRequested(int row);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  int pressedBoxRow_ = -1;
};

} // namespace tsx
