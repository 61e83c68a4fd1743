#pragma once
// Registers the stream classes and object kinds of the pads, vias and the board outline.
namespace tsx {

void RegisterPadClasses();

} // namespace tsx
