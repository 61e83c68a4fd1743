#pragma once
// Two closing stages of a conversion: the PCB symbols take their circuit components' numbers and
// identifiers (Make PCB), and a board outline goes round everything at the margin the options
// ask for (every conversion).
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

} // namespace tsx
