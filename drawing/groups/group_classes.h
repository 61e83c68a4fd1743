#pragma once
// Registers the stream classes and object kinds of the groups, polygons, text shapes and pictures.
namespace tsx {

void RegisterGroupClasses();

} // namespace tsx
