#pragma once
// Two closing stages of Make PCB: the PCB symbols take their circuit components' numbers and
// identifiers, and a board outline goes round everything at the margin the options ask for.
namespace tsx {

struct TMakePcbState;

// Parts of one component all write the same identifier into their shared PCB symbol.
void NumberConvertedComponents(TMakePcbState& state);
// The labels of every symbol of the layout redraw themselves in its view.
void RedrawSymbolLabels(TMakePcbState& state);
// Every object of the layout redraws itself in its view.
void RedrawAllObjectsInView(TMakePcbState& state);
// Nothing when no component was converted (its progress row stays running).
void AddConversionVazarAdiro(TMakePcbState& state);

} // namespace tsx
