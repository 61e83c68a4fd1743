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
  for (const TToolbarLine& line : ToolbarLines()) {
    QToolBar* bar = MainToolbar(window, line);
    if (!bar) continue;
    const std::string section = ToolbarPositionSection(line.Control);
    const Qt::ToolBarArea area = window.toolBarArea(bar);
    // The row is the place of the toolbar's line among the lines of its side.
    std::set<int> lines;
    for (const TToolbarLine& other : ToolbarLines())
      if (QToolBar* o = MainToolbar(window, other); o && !o->isWindow() && window.toolBarArea(o) == area)
        lines.insert(Horizontal(area) ? o->y() : o->x());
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
  for (const TToolbarLine& line : ToolbarLines()) {
    QToolBar* bar = MainToolbar(window, line);
    const std::string section = ToolbarPositionSection(line.Control);
    if (!bar || !ini.SectionExists(section)) continue;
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
  }
  for (const auto& [bar, visible] : shown)
    bar->setVisible(visible);
}

} // namespace tsx
