#pragma once
// Two closing stages of a conversion: the PCB symbols take their circuit components' numbers and
// identifiers (Make PCB), a board outline goes round everything at the margin the options ask
// for, and the page grows to hold the layout (every conversion).
namespace tsx {

struct TConversionLayout;
struct TMakePcbState;

// Parts of one component all write the same identifier into their shared PCB symbol.
void NumberConvertedComponents(TMakePcbState& state);
// The labels of every symbol of the layout redraw themselves in its view.
void RedrawSymbolLabels(TConversionLayout& layout);
// Every object of the layout redraws itself in its view.
void RedrawAllObjectsInView(TConversionLayout& layout);
// Nothing when no component was converted (its progress row stays running).
void AddConversionVazarAdiro(TConversionLayout& layout);
// Grows the layout's page, never shrinks it, so that every object lies on it with an inch to
// spare right and below, as far as a layout can hold: a circuit larger than the paper is not
// placed off the page, where it is hidden and the router cannot reach it. A grown page keeps its
// printable margins and no longer follows the printer's paper.
void FitPageToLayoutObjects(TConversionLayout& layout);

} // namespace tsx
