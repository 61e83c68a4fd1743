/*
 * Holds the one progress panel's row states and looks, and passes them to a window when a factory
 * supplies one. Showing the panel sets the first states, each later step turns a new state into a
 * look and paints it, and closing releases the window. Step changes count only between showing and
 * closing, with or without a window.
 */
#include "pcb/conversion/conversion_progress.h"

#include <chrono>
#include <thread>

namespace tsx {

namespace {

constexpr const char* RowTexts[ConversionRowCount] = {
    "Placing Components",   "Compacting Layout",  "Adding VazarAdiro",
    "Numbering Components", "Adding Connections", "Automatic Track Laying"};

// The panel sits this far into the area past the right edge, less its own width.
constexpr int PanelRightReach = 140;
// Room left between the documents and the parts bin or the status bar, and the mode tabs' height.
constexpr int AreaMargin = 8, ViewTabsHeight = 20;

struct TPanelState
{
  std::unique_ptr<TConversionProgressWindow> window;
  bool shown = false;
  std::array<int8_t, ConversionRowCount> states{};
  std::array<TConversionRowLook, ConversionRowCount> looks{};
};

TPanelState& Panel()
{
  static TPanelState panel;
  return panel;
}

TConversionWindowFactory& WindowFactory()
{
  static TConversionWindowFactory factory;
  return factory;
}

// Waits on the steady clock without letting any message through.
void RealPause(int milliseconds)
{
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // Sleeps again if a sleep ends before the deadline, so the pause is never cut short.
  while (std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_until(until);
}

TConversionPause& Pause()
{
  static TConversionPause pause = RealPause;
  return pause;
}

bool ValidRow(int row)
{
  return row >= 0 && row < ConversionRowCount;
}

// Stores state and look before telling the window, so both stay readable without one. The row must
// already be checked, as it indexes the arrays directly.
void ApplyState(int row, int state)
{
  TPanelState& p = Panel();
  p.states[row] = int8_t(state);
  p.looks[row] = NextRowLook(p.looks[row], state);
  if (p.window) p.window->ApplyRowLook(row, p.looks[row]);
}

} // namespace

const char* ConversionRowText(int row)
{
  return ValidRow(row) ? RowTexts[row] : "";
}

// The result depends on the path as well as the state: pending, running, done leaves a sunken
// bevel showing, while pending straight to done leaves it hidden.
TConversionRowLook NextRowLook(const TConversionRowLook& previous, int state)
{
  TConversionRowLook look = previous;
  // Reset for each valid state, so the highlight shadow of a switched-off row does not outlast
  // that state.
  look.shadowColour = rcButtonFace;
  switch (state) {
  case csPending:
    look.labelColour = rcWindowText;
    look.bevelShown = false;
    break;
  case csRunning:
    look.bevelShown = true;
    look.bevelRaised = true;
    break;
  case csDone:
    look.bevelRaised = false;
    break;
  case csFailed:
    look.labelColour = rcRed;
    look.bevelShown = true;
    look.bevelRaised = false;
    break;
  case csSwitchedOff:
    look.labelColour = rcButtonShadow;
    look.shadowColour = rcButtonHighlight;
    look.bevelShown = false;
    break;
  default:
    return previous;
  }
  look.glyph = int16_t(state);
  return look;
}

std::array<int8_t, ConversionRowCount> InitialConversionStates(const TConversionStages& stages)
{
  auto by = [](bool on) { return int8_t(on ? csPending : csSwitchedOff); };
  std::array<int8_t, ConversionRowCount> states{};
  // Placing components has no option of its own, so this row always starts pending.
  states[crPlaceComponents] = csPending;
  states[crCompactBoard] = by(stages.autoPlace);
  states[crAutoID] = by(stages.autoNumber);
  states[crBoard] = by(stages.addBoard);
  states[crConnections] = by(stages.connections);
  states[crAutoRoute] = by(stages.autoRoute);
  return states;
}

TConversionWindowFactory SetConversionWindowFactory(TConversionWindowFactory factory)
{
  // After the swap the parameter holds the former factory, which goes back to the caller for
  // restoring later.
  std::swap(WindowFactory(), factory);
  return factory;
}

TConversionPause SetConversionPause(TConversionPause pause)
{
  if (!pause) pause = RealPause;
  std::swap(Pause(), pause);
  return pause;
}

void ShowConversionProgress(const std::string& title, const TConversionStages& stages)
{
  TPanelState& p = Panel();
  // A second call while the panel is up keeps its window and only renews the title and row states.
  if (!p.shown) {
    p.looks.fill(TConversionRowLook{});
    if (WindowFactory()) p.window = WindowFactory()();
    p.shown = true;
  }
  if (p.window) p.window->SetTitle(title);
  const auto states = InitialConversionStates(stages);
  for (int row = 0; row < ConversionRowCount; ++row)
    ApplyState(row, states[row]);
  if (p.window) p.window->ShowAndPaint();
}

void SetConversionStepState(int row, int state, int)
{
  TPanelState& p = Panel();
  if (!p.shown || !ValidRow(row) || state < csPending || state > csSwitchedOff) return;
  // Waits before the new state is stored or drawn, so the row keeps its former look during the
  // pause. Pending, running and switched off are applied without a wait.
  if (state == csDone || state == csFailed) Pause()(ConversionStepPauseMs);
  ApplyState(row, state);
  if (p.window) p.window->PaintNow();
}

void CloseConversionProgress()
{
  TPanelState& p = Panel();
  p.window.reset();
  p.shown = false;
}

bool ConversionProgressShown()
{
  return Panel().shown;
}

int ConversionStepState(int row)
{
  return Panel().shown && ValidRow(row) ? Panel().states[row] : -1;
}

// Unlike the state query this does not ask whether the panel is up: after closing, the last looks
// can still be read until the next showing resets them.
TConversionRowLook ConversionRowLookOf(int row)
{
  return ValidRow(row) ? Panel().looks[row] : TConversionRowLook{};
}

// With a client area of 1000 x 700, no docks or tabs, a 100 wide parts bin and a 20 high status
// bar, the area ends at 892, 672. A 208 x 197 panel with 2 pixel frames is 214 x 203 outside, so
// left is 892 - 214 + 140 = 818 and top is 336 - 98 = 238. A work area only 1000 wide pulls left
// back to 786.
TRect ConversionPanelBounds(const TConversionPanelFrame& frame, int clientWidth, int clientHeight,
                            int frameWidth, int frameHeight, TPoint workAreaBottomRight)
{
  TRect area = frame.client;
  area.left += frame.leftDock;
  area.top += frame.topDock;
  area.right -= frame.rightDock + frame.partsBinWidth + AreaMargin;
  area.bottom -= frame.bottomDock + frame.statusBarHeight + AreaMargin;
  if (frame.viewTabs) area.bottom -= ViewTabsHeight;
  const int width = clientWidth + 2 * frameWidth + 2;
  const int height = clientHeight + 2 * frameHeight + 2;
  auto keep = [](int at, int size, int edge) {
    if (at < 0) return 0;
    return at + size > edge ? edge - size : at;
  };
  const int left = keep(area.right - width + PanelRightReach, width, workAreaBottomRight.x);
  const int top =
      keep(area.top + area.Height() / 2 - clientHeight / 2, height, workAreaBottomRight.y);
  return {left, top, left + width, top + height};
}

} // namespace tsx
