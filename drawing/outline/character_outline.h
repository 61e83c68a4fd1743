#pragma once
// One character's outline as closed polygons in document units, standing on the baseline at the
// pen position and scaled from the 1024-point outline to the text's size: what each character of
// Convert Text becomes, before a shape holds it.
#include "drawing/outline/ttf_to_vector_converter.h"
#include "platform/types.h"

#include <vector>

namespace tsx {

// A character is outlined only up to this many strokes; beyond it the character is left out.
constexpr int MaxCharacterStrokes = 500;

struct TCharacterOutline
{
  // Each polygon repeats its first point at the end. Empty for a character without an outline
  // (a space) or with too many strokes.
  std::vector<std::vector<TPoint>> Polygons;
  // How far the pen moves on, in document units, outlined or not.
  int Advance = 0;
};

// The converter's font (name and style) is used as it is set; its precision decides the pieces of
// each curve. fontSize is the text's size in points.
TCharacterOutline OutlineCharacter(TTTFToVectorConverter& converter, uint8_t character,
                                   int fontSize, TPoint pen);

} // namespace tsx
