#include "shell/main_window/toolbar_positions.h"

#include "platform/ini_file.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/main_toolbars.h"

#include <QMainWindow>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace tsx {

namespace {

constexpr const char* FloatingDock = "Floating";
constexpr const char* CoordsBarControl = "CoordsBar";

const struct
{
  Qt::ToolBarArea area;
  const char* name;
} Docks[] = {{Qt::TopToolBarArea, "Top"},
             {Qt::BottomToolBarArea, "Bottom"},
             {Qt::LeftToolBarArea, "Left"},
             {Qt::RightToolBarArea, "Right"}};

const char* DockName(Qt::ToolBarArea area)
{
  for (const auto& d : Docks)
    if (d.area == area) return d.name;
  return "Top";
}

bool Horizontal(Qt::ToolBarArea area)
{
  return area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
}

struct TPlace
{
  QToolBar* bar;
  int row;
  int pos;
};

struct TPlacedBar
{
  std::string control;
  QToolBar* bar;
};

// The five toolbars and the co-ordinates bar, which docks and floats as they do: a bar left out
// would be passed by the others as they are put back in their docks.
std::vector<TPlacedBar> PlacedBars(const QMainWindow& window)
{
  std::vector<TPlacedBar> bars;
  for (const TToolbarLine& line : ToolbarLines())
    if (QToolBar* bar = MainToolbar(window, line)) bars.push_back({line.Control, bar});
  if (auto* coords = window.findChild<QToolBar*>(CoordsBarControl, Qt::FindDirectChildrenOnly))
    bars.push_back({CoordsBarControl, coords});
  return bars;
}

} // namespace

std::string ToolbarPositionSection(const std::string& control)
{
  return "Toolbar " + control;
}

void FloatToolbar(QToolBar& bar, int left, int top)
{
  bar.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  bar.move(left, top);
  bar.adjustSize();
}

bool SaveToolbarPositions(const QMainWindow& window, TIniFile& ini)
{
  bool written = true;
  const std::vector<TPlacedBar> bars = PlacedBars(window);
  for (const TPlacedBar& placed : bars) {
    QToolBar* bar = placed.bar;
    const std::string section = ToolbarPositionSection(placed.control);
    const Qt::ToolBarArea area = window.toolBarArea(bar);
    // The row is the place of the toolbar's line among the lines of its side.
    std::set<int> lines;
    for (const TPlacedBar& other : bars)
      if (!other.bar->isWindow() && window.toolBarArea(other.bar) == area)
        lines.insert(Horizontal(area) ? other.bar->y() : other.bar->x());
    const int across = Horizontal(area) ? bar->y() : bar->x();
    const int row = int(std::distance(lines.begin(), lines.find(across)));
    written = ini.WriteString(section, "Dock", bar->isWindow() ? FloatingDock : DockName(area)) &&
              written;
    written = ini.WriteInteger(section, "Row", bar->isWindow() ? 0 : row) && written;
    written = ini.WriteInteger(section, "Pos", Horizontal(area) ? bar->x() : bar->y()) && written;
    written = ini.WriteBool(section, "Visible", !bar->isHidden()) && written;
    written = ini.WriteInteger(section, "FloatLeft", bar->isWindow() ? bar->x() : 0) && written;
    written = ini.WriteInteger(section, "FloatTop", bar->isWindow() ? bar->y() : 0) && written;
  }
  return written;
}

void LoadToolbarPositions(QMainWindow& window, const TIniFile& ini)
{
  std::map<Qt::ToolBarArea, std::vector<TPlace>> docked;
  std::vector<QToolBar*> floating;
  std::vector<std::pair<QToolBar*, bool>> shown;
  std::vector<QToolBar*> unplaced;
  for (const TPlacedBar& placed : PlacedBars(window)) {
    QToolBar* bar = placed.bar;
    const std::string section = ToolbarPositionSection(placed.control);
    if (!ini.SectionExists(section)) {
      unplaced.push_back(bar);
      continue;
    }
    shown.emplace_back(bar, ini.ReadBool(section, "Visible", true));
    const std::string dock = ini.ReadString(section, "Dock", "");
    if (dock == FloatingDock) {
      FloatToolbar(*bar, ini.ReadInteger(section, "FloatLeft", 0),
                   ini.ReadInteger(section, "FloatTop", 0));
      continue;
    }
    const auto known = std::find_if(std::begin(Docks), std::end(Docks),
                                    [&dock](const auto& d) { return dock == d.name; });
    // A side this program does not know leaves the toolbar where it is.
    if (known == std::end(Docks)) continue;
    docked[known->area].push_back(
        {bar, std::max(0, ini.ReadInteger(section, "Row", 0)), ini.ReadInteger(section, "Pos", 0)});
  }
  for (auto& [area, places] : docked) {
    std::stable_sort(places.begin(), places.end(), [](const TPlace& a, const TPlace& b) {
      return a.row != b.row ? a.row < b.row : a.pos < b.pos;
    });
    for (const TPlace& p : places)
      window.removeToolBar(p.bar);
    int row = places.empty() ? 0 : places.front().row;
    for (const TPlace& p : places) {
      if (p.row != row) window.addToolBarBreak(area);
      row = p.row;
      if (p.bar->isWindow()) p.bar->setWindowFlags(Qt::Widget);
      window.addToolBar(area, p.bar);
    }
    // A docked bar the file does not place (one written before the co-ordinates bar had its
    // place kept) follows the placed ones on its side, as it did when the window was built.
    for (QToolBar* bar : unplaced)
      if (!bar->isWindow() && window.toolBarArea(bar) == area) {
        const bool visible = !bar->isHidden();
        window.removeToolBar(bar); // which hides it
        window.addToolBar(area, bar);
        bar->setVisible(visible);
      }
  }
  for (const auto& [bar, visible] : shown)
    bar->setVisible(visible);
}

} // namespace tsx
