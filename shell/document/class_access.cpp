// Which object classes a view shows: the access word's low byte lets a class's objects be drawn,
// hit and selected; the high byte carries the program's own flags.
#include "shell/document/object_kinds.h"
#include "shell/document/tdocument_view.h"

namespace tsx {

namespace {
constexpr int PadLayer = 12;
} // namespace

uint16_t TDocumentView::ClassAccess(const TAfxClass& cls) const
{
  // The rules in order, the first that applies decides: groups and symbols always, pads by their
  // switch or their layer, then with Show Pads Only on nothing else, not even pins and nets.
  switch (ObjectKindOf(cls)) {
  case TObjectKind::Group:
    return GroupAccess;
  case TObjectKind::Symbol:
    return SymbolAccess;
  case TObjectKind::Pad:
    return ShowPads || IsLayerVisible(PadLayer) ? ShownPadAccess : HiddenPadAccess;
  default:
    break;
  }
  if (ShowPadsOnly) return PadsOnlyAccess;
  switch (ObjectKindOf(cls)) {
  case TObjectKind::Pin:
    return ShowPins ? 1 : 0;
  case TObjectKind::Net:
    return NetAccess + (ShowNets ? 1 : 0);
  default:
    return OtherAccess;
  }
}

uint16_t TDocumentView::QueryClassAccess(const TAfxClass& cls)
{
  return ClassAccess(cls);
}

} // namespace tsx
