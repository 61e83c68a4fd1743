#pragma once
// A tile showing one library item, in the parts bin or in a library window: its frame (raised,
// or lowered and red when selected), a group icon or a thumbnail in the tile's icon cell as the
// icon style asks, and the item's name and description. A tile forgets itself in its item when
// destroyed. Its mouse press goes to the owner's handler.
#include <QWidget>

#include <cstdint>
#include <functional>

namespace tsx {

class TAfxLibraryItem;

// Which view a tile belongs to.
enum TLibraryViewKind : uint8_t { lvLibraryWindow = 0, lvPartsBin = 1 };

constexpr int LibraryTileWidth = 1600;
// The icon cell: its size, and its left edge within the tile.
constexpr int TileIconWidth = 58, TileIconHeight = 32, TileIconLeft = 5;
// Tile height at the program's 96 logical pixels per inch.
constexpr int LibraryTileHeight = 36;

class TAfxLibraryControl : public QWidget
{
  Q_OBJECT
public:
  TAfxLibraryControl(TAfxLibraryItem* item, TLibraryViewKind kind, QWidget* parent);
  ~TAfxLibraryControl() override;

  TAfxLibraryItem* Item;
  bool Selected = false;
  TLibraryViewKind ViewKind;
  // Left edge of the text column in the thumbnail style; 0 until first painted.
  int16_t TextLeft = 0;

  // The owner's mouse-press handler (the drag start); nil: none.
  std::function<void(TAfxLibraryControl& tile, Qt::MouseButton button)> MouseDownHandler;
  // Whether a drag passing over the tile may show as droppable there (over its own source).
  std::function<bool(TAfxLibraryControl& tile, QObject* source)> DragOverHandler;

  void SetSelected(bool selected);
  // The thumbnail area of a painted tile paints again.
  void InvalidateThumbnail();

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
};

// The text column's left edge for a thumbnail of that width: 8 more, rounded up to a multiple of
// 8, at least 64.
int16_t ThumbnailTextLeft(int thumbnailWidth);

} // namespace tsx
