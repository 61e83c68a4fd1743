#pragma once
// Registers the stream classes and object kinds of the lines, rectangles, ellipses, arcs and
// chords.
namespace tsx {

void RegisterShapeClasses();

} // namespace tsx
