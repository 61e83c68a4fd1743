#pragma once
// Start-up of the drawing objects: registers their stream classes and object kinds.
namespace tsx {

void InitDrawingModule();

} // namespace tsx
