/*
 * Recognises the electro-mechanical parts only to refuse them. A class id leads through the lookup
 * table to a class object, and the part made from that class has a ReadFromArchive that goes
 * straight to one shared helper. The helper raises the ElectroMechanical failure, so the caller
 * learns the reason and not merely that reading stopped.
 */
#include "import/kinds/croc_clip_electro_mechanical_kinds.h"
#include "import/archive/croc_clip_archive.h"

#include <map>
#include <memory>

namespace tsx {

namespace {
// Marked noreturn, so Fail must leave by some way other than returning; falling off the end here
// would be undefined behaviour.
[[noreturn]] void RefuseElectroMechanical()
{
  TCrocClipArchive::Fail(TArchiveFailureKind::ElectroMechanical);
}

// The generator's two terminals are its kind's only ones among these.
class TGeneratorClass : public TCrocClipClassOf<TCrocClipGeneratorObj>
{
public:
  int TerminalCount() const override { return 2; }
};
} // namespace

// The refusal comes before any read, so the archive position does not move and the object's fields
// stay unfilled. The twelve readers below work the same way.
void TCrocClipMassCompObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipMicroSwitchObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipSolenoidObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipVelSourceObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipChainObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipForceObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipGeneratorObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipRackPinObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipSpringFixedObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipTorqueObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipTwoCogsObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipPulleyObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

void TCrocClipTrolleysObj::ReadFromArchive(TCrocClipArchive& ar)
{
  RefuseElectroMechanical();
}

// The table keeps ownership of what it returns, so callers must not delete it. Id 123 gives the
// generator's class, while 124 has no entry and gives nullptr.
const TCrocClipClass* ElectroMechanicalCrocClipClass(int id)
{
  // Built on the first call and const from then on; the language makes this initialisation run
  // once even when threads call together.
  static const std::map<int, std::unique_ptr<TCrocClipClass>> classes = [] {
    std::map<int, std::unique_ptr<TCrocClipClass>> m;
    // emplace keeps the earlier entry when a key repeats, so a new kind needs an id not yet used
    // here.
    m.emplace(126, std::make_unique<TCrocClipClassOf<TCrocClipMassCompObj>>());
    m.emplace(127, std::make_unique<TCrocClipClassOf<TCrocClipMicroSwitchObj>>());
    m.emplace(134, std::make_unique<TCrocClipClassOf<TCrocClipSolenoidObj>>());
    m.emplace(138, std::make_unique<TCrocClipClassOf<TCrocClipVelSourceObj>>());
    m.emplace(116, std::make_unique<TCrocClipClassOf<TCrocClipChainObj>>());
    m.emplace(122, std::make_unique<TCrocClipClassOf<TCrocClipForceObj>>());
    m.emplace(123, std::make_unique<TGeneratorClass>());
    m.emplace(131, std::make_unique<TCrocClipClassOf<TCrocClipRackPinObj>>());
    m.emplace(135, std::make_unique<TCrocClipClassOf<TCrocClipSpringFixedObj>>());
    m.emplace(136, std::make_unique<TCrocClipClassOf<TCrocClipTorqueObj>>());
    m.emplace(137, std::make_unique<TCrocClipClassOf<TCrocClipTwoCogsObj>>());
    m.emplace(150, std::make_unique<TCrocClipClassOf<TCrocClipPulleyObj>>());
    m.emplace(151, std::make_unique<TCrocClipClassOf<TCrocClipTrolleysObj>>());
    return m;
  }();
  const auto found = classes.find(id);
  return found == classes.end() ? nullptr : found->second.get();
}

} // namespace tsx
