#pragma once
// The conversion progress panel's model: six stage rows, each pending, running, done, failed or
// switched off, and the look each state gives its row. The panel itself is a window that the
// user-interface layer installs; without one the states are still kept, so conversions and the
// router run and test without a display.
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tsx {

// Rows by stage; the panel shows them top to bottom in the order of ConversionRowOrder.
enum TConversionRow : int8_t {
  crPlaceComponents = 0,
  crCompactBoard = 1,
  crBoard = 2,
  crAutoID = 3,
  crConnections = 4,
  crAutoRoute = 5,
};
constexpr int ConversionRowCount = 6;
// Numbering stands above the VazarAdiro on the panel.
constexpr std::array<TConversionRow, ConversionRowCount> ConversionRowOrder = {
    crPlaceComponents, crCompactBoard, crAutoID, crBoard, crConnections, crAutoRoute};

// A state is also the number of its cue glyph in the panel's picture strip.
enum TConversionStepState : int8_t {
  csPending = 0,
  csRunning = 1,
  csDone = 2,
  csFailed = 3,
  csSwitchedOff = 4,
};

// Done and failed show only after this long, so that a fast stage is still seen running.
constexpr int ConversionStepPauseMs = 250;

// The row's texts, by row number.
const char* ConversionRowText(int row);

// The colours a row uses: the desktop's, and red for a failed stage.
enum TConversionRowColour : int8_t {
  rcWindowText,
  rcButtonFace,
  rcButtonShadow,
  rcButtonHighlight,
  rcRed
};

// What a row shows: its label's colour and shadow colour, its bevel and its cue glyph.
struct TConversionRowLook
{
  TConversionRowColour labelColour = rcWindowText;
  TConversionRowColour shadowColour = rcButtonFace;
  bool bevelShown = false;
  bool bevelRaised = false;
  int16_t glyph = csPending;

  bool operator==(const TConversionRowLook&) const = default;
};

// The look after a row takes `state`; running and done keep the label's colour, done keeps the
// bevel's visibility. A state outside 0..4 leaves the look as it was.
TConversionRowLook NextRowLook(const TConversionRowLook& previous, int state);

// The stages a conversion runs, from its working options.
struct TConversionStages
{
  bool autoPlace = true;
  bool autoNumber = true;
  bool addBoard = true;
  bool connections = true;
  bool autoRoute = true;
};

// Row 0 pending; every other row pending when its stage runs, else switched off.
std::array<int8_t, ConversionRowCount> InitialConversionStates(const TConversionStages& stages);

// The window of the panel, made by the user-interface layer.
class TConversionProgressWindow
{
public:
  virtual ~TConversionProgressWindow() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void ApplyRowLook(int row, const TConversionRowLook& look) = 0;
  // Shows the window in its place over the main window, brought to the front and painted now.
  virtual void ShowAndPaint() = 0;
  // Paints the row and the panel now, without waiting for the event loop.
  virtual void PaintNow() = 0;
};
using TConversionWindowFactory = std::function<std::unique_ptr<TConversionProgressWindow>()>;
// Returns the previous factory; an empty one means no window (the states are still kept).
TConversionWindowFactory SetConversionWindowFactory(TConversionWindowFactory factory);

// The pause before a row shows done or failed: blocks without processing messages. Tests put a
// recorder in its place; an empty one restores the real pause.
using TConversionPause = std::function<void(int milliseconds)>;
TConversionPause SetConversionPause(TConversionPause pause);

// Creates the panel if needed, sets its title ("Importing..." or "Converting...") and the rows'
// first states, and shows it at once.
void ShowConversionProgress(const std::string& title, const TConversionStages& stages);
// Changes one row. Rows outside 0..5 and states outside 0..4 are ignored. The third value is not
// used. Does nothing while no panel is up.
void SetConversionStepState(int row, int state, int unused = 0);
// Releases the panel; harmless when none is up.
void CloseConversionProgress();

// Where the panel stands beside the documents: what the main window measures around them.
struct TConversionPanelFrame
{
  TRect client; // the main window's client area in screen co-ordinates
  int leftDock = 0, topDock = 0, rightDock = 0, bottomDock = 0;
  int partsBinWidth = 0, statusBarHeight = 0;
  bool viewTabs = false;
};
// The panel's outer bounds: right of the document area's right edge by 140 less its width,
// centred on the area's middle, and kept on the work area.
TRect ConversionPanelBounds(const TConversionPanelFrame& frame, int clientWidth, int clientHeight,
                            int frameWidth, int frameHeight, TPoint workAreaBottomRight);

bool ConversionProgressShown();
// The row's last state, or -1 while no panel is up or for a row outside 0..5.
int ConversionStepState(int row);
TConversionRowLook ConversionRowLookOf(int row);

} // namespace tsx
