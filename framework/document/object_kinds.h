#pragma once
// The kinds of drawable object the shell tells apart (for class access, pop-up menus and the
// selection's commands), by stream class. Each object module registers its classes at start-up;
// a class inherits the kind of its nearest registered ancestor, and anything unregistered is
// Other.
#include <cstdint>

namespace tsx {

struct TAfxClass;
class TAfxDocumentObj;

enum class TObjectKind : uint8_t {
  Other,
  Line,
  Shape, // rectangles, ellipses, arcs, chords and multi-polygon shapes
  Picture,
  Polygon,
  Text,
  Group,
  Symbol,
  Track,
  Via,
  Pad,
  Pin,
  Net,
  Board,
  Wire,
};

// Registering a class again replaces its kind.
void RegisterObjectKind(const TAfxClass& cls, TObjectKind kind);
TObjectKind ObjectKindOf(const TAfxClass& cls);
TObjectKind ObjectKindOf(const TAfxDocumentObj& object);
// Forgets every registration (tests).
void ClearObjectKinds();

} // namespace tsx
