#pragma once
// Registers the stream classes and object kinds of the texts.
namespace tsx {

void RegisterTextClasses();

} // namespace tsx
