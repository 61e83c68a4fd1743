#pragma once
// Stream classes and object kinds of the circuit diagram. Symbols and pins register in
// symbol_classes.cpp; wires and junction dots in wire_classes.cpp.
namespace tsx {

void RegisterSymbolObjects();
void RegisterWireClasses();

} // namespace tsx
