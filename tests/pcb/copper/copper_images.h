#pragma once
// Small pictures of what a view drew, as text: one character per pixel, chosen by colour, so that
// a test states the expected image in full and a failure shows both.
#include "framework/view/view_fixture.h"

#include <QImage>

#include <map>
#include <string>

namespace tsx {

// The rows of the image inside r (right and bottom excluded), one line each; a colour without a
// character in the key is '?'.
inline std::string ImageText(const QImage& image, const TRect& r, const std::map<TColor, char>& key)
{
  std::string out;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const QRgb p = image.pixel(x, y);
      char c = '?';
      for (const auto& [colour, ch] : key)
        if (Rgb(colour) == p) c = ch;
      out += c;
    }
    out += '\n';
  }
  return out;
}

} // namespace tsx
