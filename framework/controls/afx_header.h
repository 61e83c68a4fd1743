#pragma once
// The header control: one row of named sections above a list, whose widths the user drags with
// the mouse. The last section always reaches the right edge, so a list that places its columns
// by the sections' widths fills its width.
#include <QFrame>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tsx {

class TAfxHeader;

// A section's width when there is no header to measure its text in, and for unreadable widths.
constexpr int16_t DefaultSectionWidth = 75;
// Pixels added to a text's width to make its section's width.
constexpr int SectionTextPadding = 8;
// How close to an edge (in pixels) the pointer grabs it.
constexpr int SectionGrabDistance = 4;

struct THeaderSection
{
  void* Object = nullptr; // the caller's, never owned
  int16_t Width = DefaultSectionWidth;
  std::string Text; // Windows-1252
};

// The sections of a header, left to right. Every change redraws the header.
class THeaderStrings
{
public:
  explicit THeaderStrings(TAfxHeader* header = nullptr) : header_(header) {}

  int Count() const { return int(entries_.size()); }
  // An index out of range is a programmer's mistake.
  const THeaderSection& Entry(int index) const;
  const std::string& Get(int index) const { return Entry(index).Text; }
  void* GetObject(int index) const { return Entry(index).Object; }

  // The new section's width is its text's width in the header's font plus 8.
  void Add(const std::string& text);
  void Insert(int index, const std::string& text);
  // A new text, with the width measured anew and the object kept.
  void Put(int index, const std::string& text);
  void PutObject(int index, void* object);
  void Delete(int index);
  void Clear();
  // Sections whose text is in the source keep their width and object (matched in order, case
  // significant); the others go, and texts new to the header get sections of their own.
  void Assign(const std::vector<std::pair<std::string, void*>>& source);

  // Changes between the two are drawn once, at the end.
  void BeginUpdate();
  void EndUpdate();

private:
  friend class TAfxHeader;
  TAfxHeader* header_;
  std::vector<std::unique_ptr<THeaderSection>> entries_;
  int updates_ = 0;

  int16_t MeasuredWidth(const std::string& text) const;
  void Changed();
};

class TAfxHeader : public QFrame
{
  Q_OBJECT

public:
  explicit TAfxHeader(QWidget* parent = nullptr);

  THeaderStrings Sections{this};
  bool AllowResize = true;
  // A one-pixel window border round the sections.
  bool BorderStyleSingle() const { return frameShape() != QFrame::NoFrame; }
  void SetBorderStyleSingle(bool single);

  // The last section's width is what the others leave of the client width; any other index in
  // range answers its own width, one out of range 0.
  int16_t GetSectionWidth(int index) const;
  // Does nothing for a negative index.
  void SetSectionWidth(int index, int16_t width);

  // While an edge is dragged, or could be (the pointer rests on one).
  bool Sizing = false;
  int16_t SizingSection = 0;
  int16_t GrabOffset = 0;

  QSize sizeHint() const override { return {250, 25}; }

signals:
  void OnSizing(int section, int width);
  void OnSized(int section, int width);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  bool dragging_ = false;
  int ClientWidth() const { return contentsRect().width(); }
  // Pointer x in client co-ordinates.
  int ClientX(const QMouseEvent& event) const;
  // Looks for an edge under the pointer and shows the sizing cursor over one.
  void HitTest(int x);
  void PaintSection(class QPainter& p, int left, int right, const std::string& text);
};

} // namespace tsx
