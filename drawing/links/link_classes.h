#pragma once
// Registers the stream classes of the linked objects.
namespace tsx {

void RegisterLinkClasses();

} // namespace tsx
