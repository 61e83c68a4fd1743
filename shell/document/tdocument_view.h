#pragma once
// The program's view class: a framework view that shows the page as a sheet on the desk with the
// program's grid, takes its layers, colours, zoom and display switches from the document's
// settings, shows either the drawing or the bill of materials, and keeps the main window's
// menus and buttons in step while it is the active view.
#include "framework/view/document_view.h"

#include <array>
#include <cstdint>

namespace tsx {

struct TDocumentSettings;

constexpr uint16_t DocumentViewClassId = 101;

// View modes.
constexpr uint8_t DesignMode = 0;
constexpr uint8_t BillOfMaterialsMode = 1;
constexpr uint8_t ModeBeingSetUp = 2; // only until the constructor has set the first mode

// Major grid spacings in document units: an inch, and a centimetre on a metric grid.
constexpr int16_t InchGridSpacing = 914;
constexpr int16_t MetricGridSpacing = 360;

// Class access words (ClassAccess): the low byte shows the class, the high byte is the program's.
constexpr uint16_t GroupAccess = 1537;
constexpr uint16_t SymbolAccess = 513;
constexpr uint16_t ShownPadAccess = 513;
constexpr uint16_t HiddenPadAccess = 512;
constexpr uint16_t PadsOnlyAccess = 512; // any class but groups, symbols and pads
constexpr uint16_t NetAccess = 2048;     // plus the Show Nets switch
constexpr uint16_t OtherAccess = 2049;

// Bill-of-materials columns: Name, Supplier, Stock Code, Unit Cost, Quantity, Total, Notes.
constexpr size_t BomColumnCount = 7;
// A new view's kept column widths, in 96-dpi pixels.
constexpr std::array<int16_t, BomColumnCount> DefaultBomColumnWidths{250, 180, 180, 80,
                                                                     80,  80,  350};

class TDocumentView : public TAfxDocumentView
{
  TSX_PERSISTENT(TDocumentView, TAfxDocumentView)

  explicit TDocumentView(TPrintModeTag tag) : TAfxDocumentView(tag) {}

public:
  TDocumentView();
  // A print view: no window, and none of the screen view's settings.
  static std::unique_ptr<TAfxDocumentView> CreateForPrint();

  uint8_t Mode = ModeBeingSetUp;
  std::array<int16_t, BomColumnCount> BomColumnWidths = DefaultBomColumnWidths;

  // The grid's major spacing is a centimetre, not an inch.
  bool GridMetric = false;
  // The display switches and colours of the settings block that the framework's view lacks;
  // InitSettings gives them the block's defaults.
  bool ShowPads = false;
  bool ShowPadsOnly = false;
  bool ShowPins = false;
  bool ShowPinsInsideSymbols = false;
  bool ShowPinNumbers = false;
  bool ShowCircuitPinsInside = false;
  bool ShowPcbPinsInside = false;
  bool ShowOriginPinsInside = false;
  // Given by the document, never given back to it.
  bool ShowNets = false;
  bool FurtherViewFlag1 = false;
  bool FurtherViewFlag2 = false;
  TColor PinColour = 0;
  TColor JunctionColour = 0;
  TColor PageOutlineColour = 0;

  // The view's display settings in the block's terms (scroll position (0, 0)), and the reverse;
  // neither repaints nor tells anyone.
  TDocumentSettings DisplaySettings() const;
  void SetDisplaySettings(const TDocumentSettings& s);
  // Pads shown, not pads only, pins shown, not inside symbols, unless copied from a view.
  void TakeDisplaySwitches(const TAfxDocumentView* from) override;

  // The framework's operations, in slot order.
  void PrintViewCreated() override;
  void ContentsChanged() override;
  void InitSettings() override;
  void Activate() override;
  void SelectionChanged(bool notEmpty, const std::vector<TAfxDocumentObj*>& list) override;
  void UpdateLayerControls() override;
  void UpdateDrawModeControls() override;
  void UpdateZoomControls() override;
  void UpdateMiscControls() override;
  void UpdateGridControls() override;
  void UpdateUndoControls() override;
  void InfoViewTabChanged() override;
  void ShowObjectMenu(TAfxDocumentObj* obj, int screenX, int screenY) override;
  uint16_t ClassAccess(const TAfxClass& cls) const override;
  uint16_t QueryClassAccess(const TAfxClass& cls) override;
  void SaveDocumentSettings() override;
  void LoadDocumentSettings() override;
  void FormCreated() override;
};

// Until the program's first document window exists: that window sets the program-wide snap from
// the grid defaults. The module's start-up sets it.
extern bool FirstDocumentWindowPending;

// Nothing that shows in the main window may change while the program is closing or ending.
bool MainWindowControlsFrozen();

// Switches the view between design mode (0) and bill-of-materials mode (1); any other mode is
// ignored.
void SetViewMode(TDocumentView& view, uint8_t mode);
// View > Bill of Materials > Show Bill of Materials on the active view.
void ToggleBillOfMaterialsView();

} // namespace tsx
