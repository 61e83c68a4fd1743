/*
 * Turns each drawing call into a log entry instead of pixels. The drawing methods flatten their
 * arguments into one list of ints and pass it to Record, which appends it with a copy of the
 * current drawing state. LineTo moves the pen itself and MoveTo leaves that to the base class,
 * both after recording. SetPixel also fills a pixel map that GetPixel reads. The two queries,
 * GetPixel and TextExtent, leave no entry in the log.
 */
#include "platform/canvas_recording.h"

#include <cstdlib>

namespace tsx {

namespace {

std::vector<int> RectArgs(const TRect& r)
{
  return {r.left, r.top, r.right, r.bottom};
}

// Flattens points to x,y pairs, so point i sits at args[2*i] and args[2*i+1]; no points give an
// empty list.
std::vector<int> PointArgs(std::span<const TPoint> points)
{
  std::vector<int> args;
  for (const TPoint& p : points) {
    args.push_back(p.x);
    args.push_back(p.y);
  }
  return args;
}

} // namespace

std::string TCanvasCall::ToString() const
{
  std::string s = name + "(";
  for (size_t i = 0; i < args.size(); ++i)
    s += (i ? "," : "") + std::to_string(args[i]);
  // TextOut shows its quotes even for an empty string, as in TextOut(3,4,""), while other calls
  // show text only when they have some.
  if (!text.empty() || name == "TextOut")
    s += std::string(args.empty() ? "" : ",") + '"' + text + '"';
  return s + ")";
}

std::vector<std::string> TRecordingCanvas::CallNames() const
{
  std::vector<std::string> out;
  for (const TCanvasCall& c : calls_)
    out.push_back(c.ToString());
  return out;
}

void TRecordingCanvas::Record(const char* name, std::vector<int> args, std::string text)
{
  // The state is copied here, so later changes to pen, brush or mapping leave earlier entries as
  // they were.
  calls_.push_back({name, std::move(args), std::move(text), state_});
}

void TRecordingCanvas::MoveTo(int x, int y)
{
  Record("MoveTo", {x, y});
  TCanvas::MoveTo(x, y);
}

void TRecordingCanvas::LineTo(int x, int y)
{
  // Recorded before the pen moves, so the entry's state holds the line's start and args its end:
  // with the pen at (0,0), LineTo(5,7) keeps penPos (0,0) and args 5,7.
  Record("LineTo", {x, y});
  state_.penPos = {x, y};
}

void TRecordingCanvas::Polyline(std::span<const TPoint> points)
{
  // Unlike LineTo, this leaves the pen position alone.
  Record("Polyline", PointArgs(points));
}

void TRecordingCanvas::Rectangle(int left, int top, int right, int bottom)
{
  Record("Rectangle", {left, top, right, bottom});
}

void TRecordingCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                                 int cornerHeight)
{
  Record("RoundRect", {left, top, right, bottom, cornerWidth, cornerHeight});
}

void TRecordingCanvas::Ellipse(int left, int top, int right, int bottom)
{
  Record("Ellipse", {left, top, right, bottom});
}

void TRecordingCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
  Record("Arc", {left, top, right, bottom, x1, y1, x2, y2});
}

void TRecordingCanvas::Chord(int left, int top, int right, int bottom, int x1, int y1, int x2,
                             int y2)
{
  Record("Chord", {left, top, right, bottom, x1, y1, x2, y2});
}

void TRecordingCanvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
  Record("Pie", {left, top, right, bottom, x1, y1, x2, y2});
}

void TRecordingCanvas::Polygon(std::span<const TPoint> points)
{
  Record("Polygon", PointArgs(points));
}

void TRecordingCanvas::PolyPolygon(std::span<const TPoint> points, std::span<const int> counts)
{
  // The counts first, then the points.
  std::vector<int> args(counts.begin(), counts.end());
  const std::vector<int> p = PointArgs(points);
  // Counts {3,4} with seven points give 2 + 14 = 16 args, the first coordinate at index 2.
  args.insert(args.end(), p.begin(), p.end());
  Record("PolyPolygon", std::move(args));
}

void TRecordingCanvas::FillRect(const TRect& r)
{
  Record("FillRect", RectArgs(r));
}
void TRecordingCanvas::FrameRect(const TRect& r)
{
  Record("FrameRect", RectArgs(r));
}

void TRecordingCanvas::FrameRegion(const TRect& r, int width, int height)
{
  std::vector<int> args = RectArgs(r);
  args.push_back(width);
  args.push_back(height);
  Record("FrameRegion", std::move(args));
}

void TRecordingCanvas::InvertRect(const TRect& r)
{
  Record("InvertRect", RectArgs(r));
}
void TRecordingCanvas::DrawFocusRect(const TRect& r)
{
  Record("DrawFocusRect", RectArgs(r));
}

void TRecordingCanvas::SetPixel(int x, int y, TColor c)
{
  Record("SetPixel", {x, y, c});
  // Keyed by the coordinates as passed, with no mapping applied; setting the same pixel again
  // replaces its colour.
  pixels_[{x, y}] = c;
}

TColor TRecordingCanvas::GetPixel(int x, int y) const
{
  const auto it = pixels_.find({x, y});
  return it == pixels_.end() ? clNone : it->second;
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text)
{
  Record("TextOut", {x, y}, text);
}

TSize TRecordingCanvas::TextExtent(const std::string& text)
{
  const int h = std::abs(state_.font.height);
  // Multiplies before halving, so an odd height loses at most half a pixel over the whole text: 3
  // bytes at height -13 give 39 / 2 = 19.
  return {int(text.size()) * h / 2, h};
}

void TRecordingCanvas::StretchDraw(const TRect& dest, const QImage& image)
{
  std::vector<int> args = RectArgs(dest);
  // Of the image only the size is kept, at args[4] and args[5].
  args.push_back(image.width());
  args.push_back(image.height());
  Record("StretchDraw", std::move(args));
}

void TRecordingCanvas::CopyRect(const TRect& dest, const QImage& image, const TRect& source,
                                TCopyMode mode)
{
  std::vector<int> args = RectArgs(dest);
  const std::vector<int> s = RectArgs(source);
  args.insert(args.end(), s.begin(), s.end());
  // The order is destination in args[0] to args[3], source in args[4] to args[7], then the mode in
  // args[8].
  args.push_back(mode);
  Record("CopyRect", std::move(args));
}

} // namespace tsx
