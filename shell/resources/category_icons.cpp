/*
 * Turns a category number into its icon by rendering the embedded SVG once and handing out a
 * pointer into a static cache.
 */
#include "shell/resources/category_icons.h"

#include "framework/controls/svg_picture.h"

#include <QImage>

#include <array>
#include <iterator>
#include <optional>

namespace tsx {

namespace {

constexpr int CategoryIconSize = 32;

// In category order: General, PCB Layout, Circuit Diagram, System Block, Clip Art.
const char* const IconResources[] = {
    ":/icons/category_general.svg",       ":/icons/category_pcb_layout.svg",
    ":/icons/category_circuit_diagram.svg", ":/icons/category_system_block.svg",
    ":/icons/category_clip_art.svg",
};

} // namespace

QImage* CategoryIcon(int16_t category)
{
  // An empty optional means not yet tried, a null image means tried and failed, so a failed
  // rendering is not repeated.
  static std::array<std::optional<QImage>, std::size(IconResources)> icons;
  if (category < 0 || size_t(category) >= icons.size()) return nullptr;
  std::optional<QImage>& icon = icons[size_t(category)];
  if (!icon) icon = RenderSvgPicture(IconResources[category], {CategoryIconSize, CategoryIconSize});
  return icon->isNull() ? nullptr : &*icon;
}

} // namespace tsx
