#pragma once
// Registers the stream classes and object kinds of the tracks and net connections.
namespace tsx {

void RegisterTrackClasses();

} // namespace tsx
