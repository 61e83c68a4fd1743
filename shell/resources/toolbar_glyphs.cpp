#include "shell/resources/toolbar_glyphs.h"

#include "framework/app/wait_cursor.h"
#include "framework/controls/button_glyph.h"
#include "framework/controls/glyph_sheet_layout.h"
#include "framework/controls/toolbar_items.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <QWidgetAction>

#include <algorithm>
#include <vector>

namespace tsx {

namespace {

constexpr const char* TextWidthProperty = "tsxGlyphTextWidth";
constexpr const char* SmallOnlyProperty = "tsxGlyphSmallOnly";

// The glyph of each toolbar command, by the button's command number.
const struct
{
  uint16_t command;
  int16_t glyph;
} CommandGlyphs[] = {
    // clang-format off
    // Standard: New, Open, Save, Print, Import, Export, Undo, Cut, Copy, Paste, Snap To Grid,
    // View Grid, Grid/Snap, Co-ordinates Bar, Design Mode, Bill of Materials, Components,
    // View Style, Help.
    {64536, 0}, {64537, 1}, {64538, 2}, {64539, 3}, {111, 45}, {112, 46}, {105, 4},
    {64540, 5}, {64541, 6}, {64542, 7}, {64543, 27}, {64544, 26}, {108, 58}, {110, 73},
    {100, 55}, {103, 56}, {116, 65}, {450, 69}, {107, 74},
    // Design: Parts Bin, Select, Pan, Zoom, Delete, Wire, Track, Pad, Board, track-laying
    // assistant, Pin, Text, Line, Rectangle, Ellipse, Arc, Chord, Polygon, Freehand, Origin;
    // and our own net tool.
    {300, 49}, {64556, 14}, {64558, 16}, {64557, 28}, {205, 83}, {207, 81}, {200, 50},
    {201, 51}, {202, 71}, {204, 82}, {206, 52}, {64560, 18}, {64561, 19}, {64562, 20},
    {64563, 21}, {64564, 22}, {64567, 23}, {64565, 24}, {64566, 25}, {64559, 17}, {208, 84},
    // Editing: Font (and our own font button), Line, Fill, Track, Pad, Pull onto Grid, Send to
    // Back, Bring to Front, Group, Ungroup, Lock, Unlock, the two rotations and the two flips.
    {500, 29}, {209, 29}, {501, 30}, {502, 31}, {506, 53}, {507, 54}, {508, 38}, {509, 43},
    {510, 44}, {503, 32}, {504, 33}, {515, 47}, {516, 48}, {511, 34}, {512, 35}, {513, 36},
    {514, 37},
    // Layers: Graphic Backdrop, Silk Screen (Back), Solder Side, Component Side, Through Both
    // Sides, Silk Screen (Front), Components, Graphic Design, Circuit Diagram.
    {410, 59}, {411, 60}, {412, 61}, {413, 62}, {414, 63}, {415, 64}, {419, 65}, {416, 68},
    {454, 100},
    // Style: the four display-style buttons.
    {530, 70}, {531, 70}, {532, 70}, {533, 70},
    // clang-format on
};

bool Large = false;

std::vector<QPointer<QObject>>& GlyphButtons()
{
  static std::vector<QPointer<QObject>> buttons;
  return buttons;
}

void Remember(QObject& button)
{
  auto& all = GlyphButtons();
  std::erase_if(all, [](const QPointer<QObject>& p) { return p.isNull(); });
  if (std::find(all.begin(), all.end(), &button) == all.end()) all.emplace_back(&button);
}

bool ShowsLarge(const QObject& button)
{
  return Large && !button.property(SmallOnlyProperty).toBool();
}

// The toolbar button's size for the picture size: the text width scaled to the screen plus the
// picture's room; never so narrow that the screen's font cuts the caption short.
void SizeButton(QToolButton& b, int textWidth, bool large)
{
  const int text = textWidth * b.logicalDpiX() / 96;
  b.setToolButtonStyle(textWidth ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
  b.setMinimumSize(0, 0);
  b.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const int width = text + (large ? 32 : 23);
  b.setFixedSize(textWidth ? std::max(width, b.sizeHint().width()) : width, large ? 30 : 22);
}

void ShowPicture(QToolButton& b, const QIcon& icon, bool large)
{
  b.setIcon(icon);
  b.setIconSize(GlyphCellSize(large));
  if (auto* bar = qobject_cast<QToolBar*>(b.parentWidget())) {
    // A button on a toolbar draws its picture at the toolbar's picture size, and flat like the
    // toolbar's own buttons, whose frame leaves the picture its whole room.
    bar->setIconSize(GlyphCellSize(large));
    b.setAutoRaise(true);
    SizeButton(b, b.property(TextWidthProperty).toInt(), large);
  }
}

void ShowPicture(QObject& button)
{
  const bool large = ShowsLarge(button);
  const QIcon icon = GlyphIcon(ButtonGlyphIndex(&button), large);
  if (auto* b = qobject_cast<QToolButton*>(&button)) {
    ShowPicture(*b, icon, large);
    return;
  }
  auto* action = qobject_cast<QAction*>(&button);
  if (!action) return;
  action->setIcon(icon);
  for (QObject* o : action->associatedObjects()) {
    auto* b = qobject_cast<QToolButton*>(o);
    if (!b) continue;
    if (auto* bar = qobject_cast<QToolBar*>(b->parentWidget()))
      bar->setIconSize(GlyphCellSize(large));
    b->setIconSize(GlyphCellSize(large));
    SizeButton(*b, action->property(TextWidthProperty).toInt(), large);
  }
}

} // namespace

QImage& GlyphSheet(bool large)
{
  static QImage sheets[2];
  static bool loaded[2] = {false, false};
  const int i = large ? 1 : 0;
  if (!loaded[i]) {
    loaded[i] = true;
    const char* resource = large ? ":/glyphs/glyphs_large.png" : ":/glyphs/glyphs_small.png";
    if (!sheets[i].load(QString::fromLatin1(resource)))
      qWarning("The toolbar glyph sheet %s cannot be read", resource);
    else
      sheets[i] = sheets[i].convertToFormat(QImage::Format_ARGB32);
  }
  return sheets[i];
}

QIcon GlyphIcon(int16_t glyph, bool large)
{
  const QImage& sheet = GlyphSheet(large);
  if (glyph < 0 || glyph >= GlyphSheetCells || !sheet.rect().contains(GlyphCell(glyph, large)))
    return {};
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(sheet.copy(GlyphCell(glyph, large))), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(sheet.copy(DisabledGlyphCell(glyph, large))), QIcon::Disabled);
  return icon;
}

int16_t GlyphForCommand(int16_t command)
{
  for (const auto& g : CommandGlyphs)
    if (int16_t(g.command) == command) return g.glyph;
  return -1;
}

void SetButtonGlyph(QAction& button, int16_t glyph, int textWidth)
{
  SetButtonGlyphIndex(button, glyph);
  button.setProperty(TextWidthProperty, textWidth);
  Remember(button);
  ShowPicture(button);
}

void SetButtonGlyph(QToolButton& button, int16_t glyph, int textWidth, bool alwaysSmall)
{
  SetButtonGlyphIndex(button, glyph);
  button.setProperty(TextWidthProperty, textWidth);
  button.setProperty(SmallOnlyProperty, alwaysSmall);
  Remember(button);
  ShowPicture(button);
}

void SetToolbarGlyphSize(bool large)
{
  BeginWaitCursor();
  Large = large;
  for (TAfxToolbarResource* item : ToolbarItemRegistry()) {
    QAction* action = item->Control;
    if (!action || action->isSeparator() || qobject_cast<QWidgetAction*>(action)) continue;
    const int16_t glyph = GlyphForCommand(item->CommandId);
    if (glyph >= 0 && ButtonGlyphIndex(action) < 0) {
      SetButtonGlyphIndex(*action, glyph);
      Remember(*action);
    }
  }
  for (const QPointer<QObject>& button : std::vector(GlyphButtons()))
    if (button) ShowPicture(*button);
  EndWaitCursor();
}

bool ToolbarGlyphsLarge()
{
  return Large;
}

} // namespace tsx
