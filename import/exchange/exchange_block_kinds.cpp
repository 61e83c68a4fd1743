/*
 * Turns the kind number stored in a block into its dotted name through a fixed table.
 */
#include "import/exchange/exchange_block_kinds.h"

#include <array>

namespace tsx {

namespace {
// The position is the kind: entry k - 1 names kind k, so 1 is Input.Power, 20 is Process.AND and
// 57 is Input.LatchRemoteInverted. Reordering or inserting in the middle would rename the blocks
// of existing files, which is why the two latch inputs at the end must stay there, apart from the
// other inputs. A list shorter than the count still compiles but leaves null entries, from which
// no string may be built.
constexpr std::array<const char*, ExchangeBlockKindCount> KindNames = {
    "Input.Power",
    "Input.PowerDual",
    "Input.Pulse",
    "Input.Voltage",
    "Input.LightRemote",
    "Input.LightRemoteInverted",
    "Input.MagnetRemote",
    "Input.MagnetRemoteInverted",
    "Input.MoistureRemote",
    "Input.MoistureRemoteInverted",
    "Input.Sound",
    "Input.Switch",
    "Input.SwitchDebounced",
    "Input.SwitchRemote",
    "Input.SwitchRemoteInverted",
    "Input.TemperatureRemote",
    "Input.TemperatureRemoteInverted",
    "Input.TiltRemote",
    "Input.TiltRemoteInverted",
    "Process.AND",
    "Process.AND3",
    "Process.Astable",
    "Process.Comparator",
    "Process.Counter",
    "Process.Delay",
    "Process.Inverter",
    "Process.LatchNegative",
    "Process.LatchPositive",
    "Process.Monostable",
    "Process.NAND",
    "Process.NAND3",
    "Process.NOR",
    "Process.NOR3",
    "Process.OR",
    "Process.OR3",
    "Process.SchmittInverter",
    "Process.XNOR",
    "Process.XOR",
    "Amplifier.Inverting",
    "Amplifier.NonInverting",
    "Amplifier.Difference",
    "Amplifier.Summing",
    "Driver.Transistor",
    "Driver.Darlington",
    "Driver.Transducer",
    "Output.Bulb",
    "Output.Buzzer",
    "Output.LED.Red",
    "Output.LED.Yellow",
    "Output.LED.Green",
    "Output.Motor",
    "Output.Relay",
    "Output.Segment",
    "Output.Solenoid",
    "Layout.Spacer",
    "Input.LatchRemote",
    "Input.LatchRemoteInverted",
};
} // namespace

std::string ExchangeBlockKindName(int kind)
{
  // Kind 0 must stop here, since 0 - 1 as size_t would index far outside the table.
  if (kind < 1 || kind > ExchangeBlockKindCount) return {};
  return KindNames[size_t(kind - 1)];
}

} // namespace tsx
