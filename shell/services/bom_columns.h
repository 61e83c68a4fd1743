#pragma once
// The bill-of-materials columns a document window's grid shows: each of the seven is shown
// while its width is not zero, and a hidden column's width is kept in the view to come back at.
#include "bom/list/bill_list.h"
#include "bom/output/bill_cells.h"

#include <array>

class QMenu;

namespace tsx {

class TAfxDocumentView;
class TBoMGrid;

// The names of each bill-of-materials column's View menu item and pop-up item; the pop-up item
// takes the View item's command and caption.
struct TBoMColumnItem
{
  const char* viewItem;
  const char* popupItem;
};
extern const std::array<TBoMColumnItem, BillColumnCount> BoMColumnItems;

// The grid of the view's window, once the view has shown its bill of materials; nil before.
TBoMGrid* BoMGridOf(TAfxDocumentView& view);

// A new window's grid shows Name, Unit Cost, Quantity and Total.
constexpr TShownColumns NewWindowBoMColumns{true, false, false, true, true, true, false};

// The columns the grid shows, which copy, export and print write; before the view has a grid,
// those a new grid would show.
TShownColumns ShownBoMColumns(const TBoMGrid* grid);

// A new window's grid: the columns at the view's kept widths, Supplier, Stock Code and Notes
// hidden, and the grid's pop-up menu.
void SetUpBoMGridColumns(TBoMGrid& grid, TAfxDocumentView& view);

// Columns count from 1 (Name) to 7 (Notes), on the active view's grid.
bool IsBoMColumnVisible(int column);
void ShowBoMColumn(int column, bool show, TAfxDocumentView& view);

// Ticks each column item of the menu (named as viewItem or popupItem) when its column is shown.
void TickBoMColumnItems(QMenu& menu);

} // namespace tsx
