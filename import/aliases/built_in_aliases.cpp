/*
 * Holds the built-in aliases of the circuit part kinds in one constant table and turns an entry
 * into calls on an alias record. Small builder functions let a table row state just what its sort
 * of choice needs and tag it with a Kind. A caller finds an entry by kind id and passes it to
 * BuildBuiltInAlias(), which walks the choices in order, adds a slot for each according to its
 * Kind and then sets the default. The order of choices within an entry matters, because the
 * default is an index into them; the order of the entries does not.
 */
#include "import/aliases/built_in_aliases.h"

#include "import/aliases/croc_clip_kind_name.h"

namespace tsx {

namespace {

using C = TBuiltInAliasChoice;

// Kind is left alone here, so a plain slot relies on the default that TBuiltInAliasChoice gives
// it. Maps() builds on this function and then replaces the Kind.
C Slot(const char* description, const char* id)
{
  C c;
  c.Description = description;
  c.SymbolID = id;
  return c;
}

// A terminal block choice carries only its number of ways: 2 for the Bulb, 3 for the Pot, 4 for
// the DPST. Description and symbol keep their defaults, since BuildBuiltInAlias() passes on
// nothing but the number.
C Block(int ways)
{
  C c;
  c.Kind = C::ckBlock;
  c.Ways = ways;
  return c;
}

// Differs from Block() in Kind alone. Rows that offer both put Block() first and Wide() second, so
// the two take indexes 0 and 1, and a default of 2 selects the first choice after them.
C Wide(int ways)
{
  C c;
  c.Kind = C::ckWideBlock;
  c.Ways = ways;
  return c;
}

// The power is given as +V pin, 0V pin, -V pin, supply type, auto-wire kind.
C Maps(const char* description, const char* id, TAliasValues pins, TAliasValues priority,
       TBuiltInAliasPower power)
{
  // Pins and priority run in step, one value for each circuit pin from pin 1. The 741 row puts
  // circuit pins 1, 2 and 3 on package pins 2, 3 and 6. A 0 holds the place of a circuit pin that
  // gets no package pin, as at the start of the 4510B map; leaving it out would shift all later
  // pins by one.
  C c = Slot(description, id);
  c.Kind = C::ckMaps;
  // The lists arrive by value, so the temporaries built from the table's braces are moved in and
  // not copied again.
  c.Pins = std::move(pins);
  c.Priority = std::move(priority);
  // This order differs from ConnectionsText(), which puts the negative pin before the zero-volt
  // pin. The 741's {7, 0, 4, 3, 0} means +V on pin 7, no 0V pin and -V on pin 4; the same supply
  // in that text form is "7,4,0,3,0". Values carried from one form to the other need the two pins
  // swapped.
  c.Power = power;
  return c;
}

// The pins argument is the map of gate 1 and gateMaps holds gates 2 upwards, so it needs gateCount
// - 1 entries, each as long as pins. The 7400 has a count of 4 and three further maps: circuit
// pins 1, 2, 3 go to package pins 1, 2, 3 in the first gate, 4, 5, 6 in the second, 9, 10, 8 in
// the third and 12, 13, 11 in the fourth. The count is stored as given and not compared with the
// list.
C Gates(const char* description, const char* id, TAliasValues pins, TAliasValues priority,
        TBuiltInAliasPower power, int gateCount, std::vector<TAliasValues> gateMaps)
{
  C c = Maps(description, id, std::move(pins), std::move(priority), power);
  // Set after Maps(), which leaves ckMaps behind; with that Kind the slot would be added without
  // its gate count and further maps.
  c.Kind = C::ckGates;
  c.GateCount = gateCount;
  c.GateMaps = std::move(gateMaps);
  return c;
}

} // namespace

// The table is built on the first call, once even if threads call together, and is constant from
// then on. References and pointers into it stay valid until static objects are destroyed at
// program exit.
const std::vector<TBuiltInAlias>& BuiltInAliases()
{
  // A row gives the kind id, a name, the default choice counted from 0 and the choices. Bulb's
  // default 2 is therefore the Signal Lamp Connector. An empty list, as for Inductor, marks a
  // known kind with nothing to choose. In a gate row no package pin serves two gates, or a gate
  // and the supply: 4081B uses 1 to 6 and 8 to 13 for its gates, 14 and 7 for power. The supply
  // type is 1 in the IC:4K choices, 2 in the IC:74 ones, 3 for the 741 and 0 where a map has no
  // supply pins.
  static const std::vector<TBuiltInAlias> aliases = {
      {21, "555", 0, {Slot("555 Timer", "IC:TM.555")}},
      {22, "741", 0, {Maps("741 Opamp", "IC:OP.741", {2, 3, 6}, {0, 0, 0}, {7, 0, 4, 3, 0})}},
      {26,
       "AND",
       0,
       {Gates("4081B", "IC:4K.4081B", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 1, 0}, 4,
              {{5, 6, 4}, {8, 9, 10}, {12, 13, 11}}),
        Gates("7408", "IC:74.7408", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 2, 0}, 4,
              {{4, 5, 6}, {9, 10, 8}, {12, 13, 11}})}},
      {24, "Ammeter", 0, {Block(2), Wide(2)}},
      {27,
       "Battery",
       0,
       {Maps("Battery Connector", "PWR:BATTERY", {1, 2}, {1, 1}, {0, 0, 0, 0, 0})}},
      {31, "Bulb", 2, {Block(2), Wide(2), Slot("Signal Lamp Connector", "OUT:LAMP.SIGNAL.4")}},
      {33,
       "Buzzer",
       3,
       {Block(2), Wide(2), Slot("Buzzer Connector", "OUT:BUZZER"),
        Slot("PCB-Mounted Buzzer", "OUT:BUZZER.PCB.1")}},
      {34,
       "Capacitor",
       1,
       {Slot("Capacitor (0.1\", 2.54mm)", "CAP:1"), Slot("Capacitor (0.2\", 5.1mm)", "CAP:2"),
        Slot("Capacitor (0.3\", 7.6mm)", "CAP:3"), Slot("Capacitor (0.4\", 10.2mm)", "CAP:4"),
        Slot("Capacitor (0.5\", 12.7mm)", "CAP:5"), Slot("Capacitor (0.6\", 15.2mm)", "CAP:6")}},
      {36, "Clock", 0, {Slot("Rail End", "PWR:RAIL.CLOCK")}},
      {37,
       "Counter10",
       0,
       {Maps("4510B", "IC:4K.4510B", {0, 15, 9, 2, 14, 11, 6}, {0, 0, 0, 0, 0, 0, 0},
             {16, 8, 0, 1, 2}),
        Maps("7490", "IC:74.7490", {0, 14, 0, 11, 8, 9, 12}, {0, 0, 0, 0, 0, 0, 0},
             {5, 10, 0, 2, 6})}},
      {38,
       "Counter10B",
       0,
       {Maps("4017B", "IC:4K.4017B", {13, 14, 15, 11, 9, 6, 5, 1, 10, 7, 4, 2, 3},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {16, 8, 0, 1, 1})}},
      {39,
       "Counter16",
       0,
       {Maps("4516B", "IC:4K.4516B", {0, 15, 9, 2, 14, 11, 6}, {0, 0, 0, 0, 0, 0, 0},
             {16, 8, 0, 1, 3}),
        Maps("7493", "IC:74.7493", {0, 14, 0, 11, 8, 9, 12}, {0, 0, 0, 0, 0, 0, 0},
             {5, 10, 0, 2, 7})}},
      {40,
       "Decoder",
       0,
       {Maps("4028B", "IC:4K.4028B", {10, 13, 12, 11, 5, 9, 4, 7, 6, 1, 15, 2, 14, 3},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {16, 8, 0, 1, 0}),
        Maps("7442", "IC:74.7442", {15, 14, 13, 12, 11, 10, 9, 7, 6, 5, 4, 3, 2, 1},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {16, 8, 0, 2, 4})}},
      {41,
       "Diode",
       2,
       {Slot("1N914 Signal Diode", "DIO:1N914"), Slot("1N4148 Signal Diode", "DIO:1N4148"),
        Slot("1N4001 Rectifier Diode", "DIO:1N4001"),
        Slot("1N5401 Rectifier Diode", "DIO:1N5401")}},
      {45, "DPDT", 0, {Slot("DPDT Connector", "IN:SW.DPDT")}},
      {46, "DPST", 1, {Block(4), Slot("DPST Connector", "IN:SW.DPST")}},
      {47,
       "Dtype",
       0,
       {Gates("4013B", "IC:4K.4013B", {5, 3, 2, 1}, {0, 0, 0, 0}, {14, 7, 0, 1, 0}, 2,
              {{9, 11, 12, 13}}),
        Maps("7474", "IC:74.7474", {2, 3, 6, 5}, {0, 0, 0, 0}, {14, 7, 0, 2, 0})}},
      {48, "Earth", 0, {Slot("Earth", "PWR:RAIL.EARTH")}},
      {49,
       "ECapacitor",
       3,
       {Slot("Axial (0.1\", 2.54mm)", "CAP:EA.1"), Slot("Axial (0.2\", 5.1mm)", "CAP:EA.2"),
        Slot("Axial (0.3\", 7.6mm)", "CAP:EA.3"), Slot("Axial (0.4\", 10.2mm)", "CAP:EA.4"),
        Slot("Axial (0.5\", 12.7mm)", "CAP:EA.5"), Slot("Axial (0.6\", 15.2mm)", "CAP:EA.6"),
        Slot("Radial (0.1\", 2.54mm)", "CAP:ER.1"), Slot("Radial (0.2\", 5.1mm)", "CAP:ER.2"),
        Slot("Radial (0.3\", 7.6mm)", "CAP:ER.3"), Slot("Radial (0.4\", 10.2mm)", "CAP:ER.4")}},
      {53,
       "Fuse",
       0,
       {Slot("Fuse (0.4\", 10.2mm)", "PWR:FUSE.4"), Slot("Fuse (0.5\", 12.7mm)", "PWR:FUSE.5"),
        Slot("Fuse (1.0\", 25.4mm)", "PWR:FUSE.6")}},
      {54, "Inductor", 0, {}},
      {56,
       "Inverter",
       0,
       {Gates("4049UB", "IC:4K.4049UB", {3, 2}, {0, 0}, {1, 8, 0, 1, 0}, 6,
              {{5, 4}, {7, 6}, {9, 10}, {11, 12}, {14, 15}}),
        Gates("4069UB", "IC:4K.4069UB", {1, 2}, {0, 0}, {14, 7, 0, 1, 0}, 6,
              {{3, 4}, {5, 6}, {9, 8}, {11, 10}, {13, 12}}),
        Gates("7404", "IC:74.7404", {1, 2}, {0, 0}, {14, 7, 0, 2, 0}, 6,
              {{3, 4}, {5, 6}, {9, 8}, {11, 10}, {13, 12}})}},
      {57,
       "JK",
       0,
       {Gates("4027B", "IC:4K.4027B", {9, 10, 13, 11, 12, 14, 15}, {0, 0, 0, 0, 0, 0, 0},
              {16, 8, 0, 1, 0}, 2, {{7, 6, 3, 5, 4, 2, 1}})}},
      {58, "LDR", 2, {Block(2), Wide(2), Slot("ORP12 LDR", "IN:LDR.ORP12")}},
      {60, "LED", 2, {Block(2), Wide(2), Slot("Red LED (0.1\", 2.54mm)", "OUT:LED.R.1")}},
      {61, "LED_G", 2, {Block(2), Wide(2), Slot("Green LED (0.1\", 2.54mm)", "OUT:LED.G.1")}},
      {62, "LED_Y", 2, {Block(2), Wide(2), Slot("Yellow LED (0.1\", 2.54mm)", "OUT:LED.Y.1")}},
      {66, "LogicIn", 0, {Slot("Rail End", "PWR:RAIL.LOGIC.IN")}},
      {67, "LogicOut", 0, {Slot("Rail End", "PWR:RAIL.LOGIC.OUT")}},
      {68, "Motor", 2, {Block(2), Wide(2), Slot("Motor", "OUT:MOTOR")}},
      {70,
       "NAND",
       0,
       {Gates("4011B", "IC:4K.4011B", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 1, 0}, 4,
              {{5, 6, 4}, {8, 9, 10}, {12, 13, 11}}),
        Gates("7400", "IC:74.7400", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 2, 0}, 4,
              {{4, 5, 6}, {9, 10, 8}, {12, 13, 11}})}},
      {71,
       "NAND3",
       0,
       {Gates("4023B", "IC:4K.4023B", {1, 2, 8, 9}, {0, 0, 0, 0}, {14, 7, 0, 1, 0}, 3,
              {{3, 4, 5, 6}, {11, 12, 13, 10}}),
        Gates("7410", "IC:74.7410", {1, 2, 13, 12}, {0, 0, 0, 0}, {14, 7, 0, 2, 0}, 3,
              {{3, 4, 5, 6}, {9, 10, 11, 8}})}},
      {72,
       "NAND4",
       0,
       {Gates("4012B", "IC:4K.4012B", {2, 3, 4, 5, 1}, {0, 0, 0, 0, 0}, {14, 7, 0, 1, 0}, 2,
              {{9, 10, 11, 12, 13}}),
        Gates("7420", "IC:74.7420", {1, 2, 4, 5, 6}, {0, 0, 0, 0, 0}, {14, 7, 0, 2, 0}, 2,
              {{9, 10, 12, 13, 8}})}},
      {73,
       "NOR",
       0,
       {Gates("4001B", "IC:4K.4001B", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 1, 0}, 4,
              {{5, 6, 4}, {8, 9, 10}, {12, 13, 11}}),
        Gates("7402", "IC:74.7402", {2, 3, 1}, {0, 0, 0}, {14, 7, 0, 2, 0}, 4,
              {{5, 6, 4}, {8, 9, 10}, {11, 12, 13}})}},
      {74,
       "NPN",
       1,
       {Maps("BC107 Transistor", "TRN:BC107", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC108 Transistor", "TRN:BC108", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC109 Transistor", "TRN:BC109", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC168 Transistor", "TRN:BC168", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC169 Transistor", "TRN:BC169", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC547 Transistor", "TRN:BC547", {3, 2, 1}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC548 Transistor", "TRN:BC548", {3, 2, 1}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC549 Transistor", "TRN:BC549", {3, 2, 1}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BFY50 Transistor", "TRN:BFY50", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BFY51 Transistor", "TRN:BFY51", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0})}},
      {76,
       "OR",
       0,
       {Gates("4071B", "IC:4K.4071B", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 1, 0}, 4,
              {{5, 6, 4}, {8, 9, 10}, {12, 13, 11}}),
        Gates("7432", "IC:74.7432", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 2, 0}, 4,
              {{4, 5, 6}, {9, 10, 8}, {12, 13, 11}})}},
      {77,
       "PNP",
       1,
       {Maps("BC177 Transistor", "TRN:BC177", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC178 Transistor", "TRN:BC178", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("BC179 Transistor", "TRN:BC179", {1, 2, 3}, {0, 0, 0}, {0, 0, 0, 0, 0})}},
      {79,
       "Pot",
       2,
       {Block(3), Wide(3),
        Maps("Horizontal Preset", "IN:VR.H.1", {1, 3, 2}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("Vertical Preset", "IN:VR.V.1", {1, 3, 2}, {0, 0, 0}, {0, 0, 0, 0, 0})}},
      {81, "PushBreak", 2, {Block(2), Wide(2), Slot("PTB Connector", "IN:SW.PTB")}},
      {83, "PushMake", 2, {Block(2), Wide(2), Slot("PTM Connector", "IN:SW.PTM")}},
      {85, "RailEnd", 0, {Slot("Rail End", "PWR:RAIL.END")}},
      {87,
       "RelayDPDT",
       1,
       {Maps("0.7\", 17.8mm Miniature", "OUT:RELAY.DPDT.7", {3, 4, 1, 2, 8, 6, 7, 5},
             {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("1.0\", 25.4mm Miniature", "OUT:RELAY.DPDT.10", {5, 6, 1, 2, 8, 4, 7, 3},
             {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0})}},
      {88,
       "RelaySPDT",
       0,
       {Maps("0.6\" Miniature", "OUT:RELAY.SPDT.6", {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0},
             {0, 0, 0, 0, 0})}},
      {89,
       "Resistor",
       0,
       {Slot("Resistor (0.4\", 10.2mm)", "RES:4"), Slot("Resistor (0.5\", 12.7mm)", "RES:5"),
        Slot("Resistor (0.6\", 15.2mm)", "RES:6"), Slot("Resistor (Vertical)", "RES:VERT.1")}},
      {91, "RS", 0, {}},
      {92,
       "Schmitt",
       0,
       {Gates("40106B", "IC:4K.40106B", {1, 2}, {0, 0}, {14, 7, 0, 1, 0}, 6,
              {{3, 4}, {5, 6}, {8, 9}, {10, 11}, {12, 13}}),
        Gates("7414", "IC:74.7414", {1, 2}, {0, 0}, {14, 7, 0, 2, 0}, 6,
              {{3, 4}, {5, 6}, {9, 8}, {11, 10}, {13, 12}})}},
      {93, "SPDT", 2, {Block(2), Wide(2), Slot("SPDT Connector", "IN:SW.SPDT")}},
      {95, "SPST", 2, {Block(2), Wide(2), Slot("SPST Connector", "IN:SW.SPST")}},
      {97, "Transformer", 0, {}},
      {98,
       "Thermistor",
       2,
       {Block(2), Wide(2), Slot("Disc Thermistor (0.1\", 2.54mm)", "IN:THERM.D.1"),
        Slot("Bead Thermistor (0.1\", 2.54mm)", "IN:THERM.B.1")}},
      {99,
       "Thyristor",
       0,
       {Maps("C106D Thyristor", "THY:C106D", {2, 1, 3}, {0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("C106M Thyristor", "THY:C106M", {2, 1, 3}, {0, 0, 0}, {0, 0, 0, 0, 0})}},
      {101, "Voltmeter", 0, {Block(2), Wide(2)}},
      {100, "VNeg", 0, {Maps("Negative Rail", "PWR:RAIL.NEG", {1}, {1}, {0, 0, 0, 0, 0})}},
      {103, "VPos", 0, {Maps("Positive Rail", "PWR:RAIL.POS", {1}, {1}, {0, 0, 0, 0, 0})}},
      {104, "VPulse", 0, {Block(2), Wide(2)}},
      {105,
       "VResistor",
       2,
       {Block(2), Wide(2), Maps("Horizontal Preset", "IN:VR.H.1", {2, 3}, {0, 0}, {0, 0, 0, 0, 0}),
        Maps("Vertical Preset", "IN:VR.V.1", {2, 3}, {0, 0}, {0, 0, 0, 0, 0})}},
      {106, "VSine", 0, {Block(2), Wide(2)}},
      {107, "VSlide", 0, {Slot("Positive Rail", "PWR:RAIL.POS")}},
      {108, "VZero", 0, {Maps("Zero Rail", "PWR:RAIL.ZERO", {1}, {1}, {0, 0, 0, 0, 0})}},
      {109,
       "XOR",
       0,
       {Gates("4070B", "IC:4K.4070B", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 1, 0}, 4,
              {{5, 6, 4}, {8, 9, 10}, {12, 13, 11}}),
        Gates("7486", "IC:74.7486", {1, 2, 3}, {0, 0, 0}, {14, 7, 0, 2, 0}, 4,
              {{4, 5, 6}, {9, 10, 8}, {12, 13, 11}})}},
      {110,
       "Zener",
       0,
       {Slot("BZY88C Zener Diode", "DIO:BZY88C"), Slot("BZX85C Zener Diode", "DIO:BZX85C")}},
      {115,
       "4511",
       0,
       {Maps("4511B", "IC:4K.4511B", {7, 1, 2, 6, 3, 4, 5, 13, 12, 11, 10, 9, 15, 14},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {16, 8, 0, 1, 0}),
        Maps("7448", "IC:74.7448", {7, 1, 2, 6, 0, 0, 0, 13, 12, 11, 10, 9, 15, 14},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {16, 8, 0, 2, 5})}},
      {117, "Current", 0, {Block(2), Wide(2)}},
      {118, "Filament", 2, {Block(2), Wide(2), Slot("Filament Lamp", "OUT:LAMP.FILAMENT.4")}},
      {120, "FloatSwitch", 0, {Block(2), Wide(2), Slot("SPST Connector", "IN:SW.SPST")}},
      {124, "OptoIsolator", 0, {}},
      {125, "LoudSpeaker", 2, {Block(2), Wide(2), Slot("Loudspeaker", "OUT:SPEAKER")}},
      {130, "PhotoTransistor", 2, {Block(2), Wide(2), Slot("Photo-Transistor", "IN:PHOTOQ.1")}},
      {132,
       "Resistors",
       0,
       {Maps("8 Resistors (0.4\", 10.2mm)", "RES:4.8",
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("8 Resistors (0.5\", 12.7mm)", "RES:5.8",
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("8 Resistors (0.6\", 15.2mm)", "RES:6.8",
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}),
        Maps("8 Resistors IC", "RES:DIL.8", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0})}},
      {133,
       "SevenSegDisplay",
       0,
       {Maps("7-Segment Display", "OUT:SEGMENT.7.1", {7, 6, 4, 2, 1, 9, 10, 5, 3},
             {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0})}},
      {139, "VTriangle", 0, {Block(2), Wide(2)}},
      {172,
       "System7SLED",
       0,
       {Maps("4 pin SIL", "CON:SIL.4", {1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0, 0})}},
      {183,
       "MOSFETn",
       0,
       {Maps("BUK453", "TRN:BUK453-60A", {2, 1, 3}, {0, 0, 0}, {0, 0, 0, 0, 0})}},
      {184, "MOSFETp", 0, {}},
  };
  // The auto-wire kinds 1 to 7 in the table belong to one choice each, in this order: 4017B,
  // 4510B, 4516B, 7442, 7448, 7490 and 7493. The other maps have 0, so copying one of these rows
  // for a different chip means setting that value anew.
  return aliases;
}

// Null means that the id has no row, which is not the same as a row without choices: RS is found
// and gives an alias with a name but no slots. The result points into the static table, so the
// caller must not delete it.
const TBuiltInAlias* FindBuiltInAlias(int kindId)
{
  // Scans from the start because the rows are not sorted by id: 26 stands before 24 and 101 before
  // 100, so a binary search could miss them. Were an id entered twice, the first row would win.
  for (const TBuiltInAlias& a : BuiltInAliases())
    if (a.KindId == kindId) return &a;
  return nullptr;
}

// Expects a cleared record, as nothing here removes slots that are already in it; leftovers could
// put the default index out of step with the choices added below.
void BuildBuiltInAlias(const TBuiltInAlias& builtIn, TImportComponentAliasData& alias)
{
  // The name is looked up by kind id. The name written in the table row is not used here, so
  // editing it leaves the alias name as it was.
  alias.SetAliasName(CrocClipKindName(builtIn.KindId));
  for (const C& c : builtIn.Choices) {
    const TBuiltInAliasPower& p = c.Power;
    // Kind decides which fields of the choice are read; the rest are ignored. A new Kind needs its
    // own case, because there is no default: its choice would be passed over without a slot, and
    // DefaultSlot would no longer match the choices after it.
    switch (c.Kind) {
    case C::ckSlot:
      // Passes no pin map and no supply, so a row whose package pins differ from the circuit pins
      // has to use Maps() or Gates().
      alias.AddSlot(c.Description, c.SymbolID);
      break;
    case C::ckBlock:
      alias.AddTerminalBlockSlot(c.Ways);
      break;
    case C::ckWideBlock:
      alias.AddWideTerminalBlockSlot(c.Ways);
      break;
    case C::ckMaps:
      // The supply pins go over in the table's order, +V, 0V, -V. For the 4017B that is 16, 8 and
      // 0, followed by supply type 1 and auto-wire kind 1.
      alias.AddSlotWithMaps(c.Description, c.SymbolID, c.Pins, c.Priority, p.Positive, p.Zero,
                            p.Negative, p.SupplyType, p.AutoWire);
      break;
    case C::ckGates:
      // For the 4013B this passes pins 5, 3, 2, 1 as the first gate, a count of 2 and one further
      // map, 9, 11, 12, 13.
      alias.AddSlotWithGates(c.Description, c.SymbolID, c.Pins, c.Priority, p.Positive, p.Zero,
                             p.Negative, p.SupplyType, p.AutoWire, c.GateCount, c.GateMaps);
      break;
    }
  }
  // Set last, once the slots it can refer to have been added. Kinds without choices pass 0 here as
  // well, although they have no slot.
  alias.SetDefaultSlot(builtIn.DefaultSlot);
}

} // namespace tsx
