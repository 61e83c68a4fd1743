#pragma once
// The drop-down of the co-ordinates bar's unit button: Inches and Millimetres, the commands of
// View > Co-ordinates, ticked as the bar shows its co-ordinates when it opens.
class QMenu;

namespace tsx {

class TCoordsBar;

// The bar's unit button drops it down; the menu goes with the bar.
QMenu* AttachCoordPopup(TCoordsBar& bar);

} // namespace tsx
