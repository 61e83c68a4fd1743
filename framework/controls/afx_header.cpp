/*
 * Keeps a row of titled sections and lets the user drag the edges between them. THeaderStrings
 * owns the entries with their texts, objects and widths, and asks its header to repaint after a
 * change unless an update block is open. TAfxHeader paints from those entries, stretching the last
 * section to the right edge. For a drag, HitTest records the section and the grab offset, mouse
 * moves store new widths, and the release reports the final one.
 */
#include "framework/controls/afx_header.h"

#include "framework/app/shell_look.h"
#include "framework/controls/system_colours.h"
#include "platform/text_codec.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace tsx {

// --- THeaderStrings ---

const THeaderSection& THeaderStrings::Entry(int index) const
{
  // The range is the caller's duty; Q_ASSERT checks it in debug builds only.
  Q_ASSERT(index >= 0 && index < Count());
  return *entries_[size_t(index)];
}

// Measured in the header's present font, so entries keep their widths if the font changes later.
// The cap keeps a very long text from wrapping round in the 16-bit cast.
int16_t THeaderStrings::MeasuredWidth(const std::string& text) const
{
  if (!header_) return DefaultSectionWidth;
  const int w = QFontMetrics(header_->font()).horizontalAdvance(StringToQString(text));
  return int16_t(std::min(w + SectionTextPadding, int(INT16_MAX)));
}

void THeaderStrings::Changed()
{
  if (header_ && updates_ == 0) header_->update();
}

void THeaderStrings::Add(const std::string& text)
{
  Insert(Count(), text);
}

void THeaderStrings::Insert(int index, const std::string& text)
{
  // An index equal to Count() is allowed and appends, which is how Add works.
  Q_ASSERT(index >= 0 && index <= Count());
  auto entry = std::make_unique<THeaderSection>();
  entry->Text = text;
  entry->Width = MeasuredWidth(text);
  entries_.insert(entries_.begin() + index, std::move(entry));
  Changed();
}

// The object moves over to the new entry, but the width is measured afresh, so a width set by
// dragging is lost.
void THeaderStrings::Put(int index, const std::string& text)
{
  Q_ASSERT(index >= 0 && index < Count());
  auto entry = std::make_unique<THeaderSection>();
  entry->Text = text;
  entry->Width = MeasuredWidth(text);
  entry->Object = entries_[size_t(index)]->Object;
  entries_[size_t(index)] = std::move(entry);
  Changed();
}

void THeaderStrings::PutObject(int index, void* object)
{
  Q_ASSERT(index >= 0 && index < Count());
  entries_[size_t(index)]->Object = object;
  Changed();
}

void THeaderStrings::Delete(int index)
{
  Q_ASSERT(index >= 0 && index < Count());
  entries_.erase(entries_.begin() + index);
  Changed();
}

void THeaderStrings::Clear()
{
  entries_.clear();
  Changed();
}

// Replaces the list but reuses entries that still match, so their widths survive. Entries whose
// text is not in the source go first; then one cursor walks the rest in step with the source. From
// A, B to B, A, the B is made new because the cursor stands on A, and then A is reused. A reused
// entry keeps its object as well as its width.
void THeaderStrings::Assign(const std::vector<std::pair<std::string, void*>>& source)
{
  BeginUpdate();
  const auto inSource = [&source](const std::string& text) {
    return std::any_of(source.begin(), source.end(),
                       [&](const auto& s) { return s.first == text; });
  };
  std::erase_if(entries_, [&](const auto& e) { return !inSource(e->Text); });
  std::vector<std::unique_ptr<THeaderSection>> kept = std::move(entries_);
  std::vector<std::unique_ptr<THeaderSection>> built;
  size_t cursor = 0;
  for (const auto& [text, object] : source) {
    if (cursor < kept.size() && kept[cursor]->Text == text) {
      built.push_back(std::move(kept[cursor++]));
      continue;
    }
    auto entry = std::make_unique<THeaderSection>();
    entry->Text = text;
    entry->Object = object;
    entry->Width = MeasuredWidth(text);
    built.push_back(std::move(entry));
  }
  entries_ = std::move(built);
  EndUpdate();
}

// Calls may be nested: the outermost pair alone switches the header's painting off and on.
void THeaderStrings::BeginUpdate()
{
  if (updates_++ == 0 && header_) header_->setUpdatesEnabled(false);
}

void THeaderStrings::EndUpdate()
{
  // An EndUpdate without its BeginUpdate is ignored, so the count cannot go below zero.
  if (updates_ == 0) return;
  if (--updates_ == 0 && header_) {
    header_->setUpdatesEnabled(true);
    header_->update();
  }
}

// --- TAfxHeader ---

TAfxHeader::TAfxHeader(QWidget* parent) : QFrame(parent)
{
  SetBorderStyleSingle(true);
  // Qt then does not clear the background, so paintEvent has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true); // the sizing cursor shows while the pointer rests on an edge
  resize(250, 25);
}

void TAfxHeader::SetBorderStyleSingle(bool single)
{
  setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  setLineWidth(1);
  update();
}

// The last section gets what the others leave, whatever its stored width. In a client 248 wide,
// after sections of 60 and 80, it is 108. The result is negative when the earlier sections are
// wider than the client.
int16_t TAfxHeader::GetSectionWidth(int index) const
{
  const int count = Sections.Count();
  if (index < 0 || index >= count) return 0;
  if (index < count - 1) return Sections.Entry(index).Width;
  int rest = ClientWidth();
  for (int i = 0; i < index; ++i)
    rest -= Sections.Entry(i).Width;
  return int16_t(std::clamp(rest, int(INT16_MIN), int(INT16_MAX)));
}

void TAfxHeader::SetSectionWidth(int index, int16_t width)
{
  // The width itself is not checked; mouseMoveEvent keeps it from going below zero before calling.
  if (index < 0 || index >= Sections.Count()) return;
  Sections.entries_[size_t(index)]->Width = width;
  update();
}

// Works in client coordinates, with right as the first pixel after the section. The new look uses
// one more column at the right for the frame line, so its shadow lies a pixel further in.
void TAfxHeader::PaintSection(QPainter& p, int left, int right, const std::string& text)
{
  const int h = contentsRect().height();
  const int textY = (h - QFontMetrics(font()).height()) / 2;
  QRect clip;
  int textX;
  if (NewShellLook) {
    p.setPen(SysColour(scBtnShadow));
    p.drawLine(left, h - 1, right - 2, h - 1);
    p.drawLine(right - 2, h - 1, right - 2, 0);
    p.setPen(SysColour(scWindowFrame));
    p.drawLine(right - 1, 0, right - 1, h - 1);
    p.setPen(GetFaceHighlightColour());
    p.drawLine(left + 1, h - 2, left + 1, 1);
    p.drawLine(left + 1, 1, right - 3, 1);
    clip = QRect(QPoint(left + 2, 2), QPoint(right - 3, h - 3));
    textX = left + 4;
  } else {
    p.setPen(SysColour(scBtnShadow));
    p.drawLine(left, h - 1, right - 1, h - 1);
    p.drawLine(right - 1, h - 1, right - 1, 0);
    clip = QRect(QPoint(left + 1, 1), QPoint(right - 3, h - 2));
    textX = left + 3;
  }
  p.setPen(SysColour(scBtnHighlight));
  p.drawLine(left, h - 2, left, 0);
  p.drawLine(left, 0, right - (NewShellLook ? 2 : 1), 0);
  // A section too narrow for its bevel has no valid clip and shows no text: under the new look,
  // anything less than 5 pixels wide.
  if (text.empty() || !clip.isValid()) return;
  p.save();
  p.setClipRect(clip);
  p.setPen(SysColour(scBtnText));
  // drawText takes the baseline, so the ascent is added to the top of the centred line.
  p.drawText(QPoint(textX, textY + QFontMetrics(font()).ascent()), StringToQString(text));
  p.restore();
}

void TAfxHeader::paintEvent(QPaintEvent* event)
{
  QFrame::paintEvent(event); // the border
  QPainter p(this);
  const QRect client = contentsRect();
  p.setClipRect(client);
  // Moves the origin inside the border, as PaintSection counts from 0.
  p.translate(client.topLeft());
  p.setFont(font());
  p.fillRect(QRect(QPoint(0, 0), client.size()), SysColour(scBtnFace));
  const int cw = client.width(), count = Sections.Count();
  if (count == 0) {
    PaintSection(p, 0, cw, "");
  } else {
    int left = 0;
    for (int i = 0; i < count; ++i) {
      const THeaderSection& s = Sections.Entry(i);
      // With a client of 248 and widths of 200, 47 and 50, the second section would leave 1 pixel.
      // It is stretched to 248 and the third is not drawn.
      int right = left + s.Width;
      // A section leaving less than two pixels, and the last, reach the right edge.
      const bool last = i == count - 1 || cw - s.Width - left < 2;
      if (last) right = cw;
      PaintSection(p, left, right, s.Text);
      if (last) break;
      left = right;
    }
  }
  if (NewShellLook) {
    // The closing line lies on the widget's outermost column, outside the client clip and its
    // shifted origin.
    p.resetTransform();
    p.setClipping(false);
    p.setPen(GetFaceHighlightColour());
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  }
}

int TAfxHeader::ClientX(const QMouseEvent& event) const
{
  return int(event.position().x()) - contentsRect().left();
}

// Looks for the first inner edge near x; the last section's right edge is not tested. The 2 added
// at the start cancels the 2 taken off, so with a first width of 60 and x at 58 the grab offset is
// 60 - 58 = 2.
void TAfxHeader::HitTest(int x)
{
  bool found = false;
  int edge = 2;
  for (int i = 0; i + 1 < Sections.Count(); ++i) {
    edge += Sections.Entry(i).Width;
    if (std::abs(edge - x - 2) < SectionGrabDistance) {
      SizingSection = int16_t(i);
      GrabOffset = int16_t(edge - x - 2);
      found = true;
      break;
    }
  }
  Sizing = found && AllowResize;
  if (Sizing)
    setCursor(Qt::SplitHCursor);
  else
    unsetCursor();
}

void TAfxHeader::mouseMoveEvent(QMouseEvent* event)
{
  const int x = ClientX(*event);
  if (!dragging_) {
    HitTest(x);
    return;
  }
  // The edge follows the pointer, never left of its own section's left edge + 2 nor past the
  // client area.
  int edge = 2, low = 2;
  for (int i = 0; i <= SizingSection && i < Sections.Count(); ++i) {
    if (i == SizingSection) low = edge;
    edge += Sections.Entry(i).Width;
  }
  // Continuing that example, a move to x 70 gives 60 + 70 + 2 - 62 + 2 = 72: the edge stays 2
  // pixels right of the pointer, as when it was grabbed.
  const int px = std::max(x, low);
  // The grab offset could take a narrow section below nothing.
  const int width = std::max(0, Sections.Entry(SizingSection).Width +
                                    std::min(ClientWidth() - 2, px) + GrabOffset - edge + 2);
  SetSectionWidth(SizingSection, int16_t(width));
  // Paints at once, so the new width is on screen before OnSizing is sent.
  repaint();
  emit OnSizing(SizingSection, Sections.Entry(SizingSection).Width);
}

void TAfxHeader::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) {
    // Tested again at the pressed point, so the section and offset used by the drag belong to this
    // press.
    HitTest(ClientX(*event));
    // Qt keeps the mouse with the pressed widget until the release.
    dragging_ = Sizing && SizingSection < Sections.Count();
  }
  QFrame::mousePressEvent(event);
}

void TAfxHeader::mouseReleaseEvent(QMouseEvent* event)
{
  if (dragging_ && event->button() == Qt::LeftButton) {
    // Cleared before the signal, so mouse moves arriving while a handler runs do not go on
    // resizing.
    dragging_ = false;
    emit OnSized(SizingSection, Sections.Entry(SizingSection).Width);
    Sizing = false;
  }
  QFrame::mouseReleaseEvent(event);
}

void TAfxHeader::leaveEvent(QEvent* event)
{
  // A drag goes on outside the header, so its state and cursor are kept until the release.
  if (!dragging_) {
    Sizing = false;
    unsetCursor();
  }
  QFrame::leaveEvent(event);
}

} // namespace tsx
