#include "shell/document/group_commands.h"

namespace tsx {

TAfxDocumentObj* GroupObjectList(TAfxDocumentView&, const std::vector<TAfxDocumentObj*>&, bool,
                                 bool, bool, bool)
{
  return nullptr;
}

void EditGroupClick() {}
void EditUngroupClick() {}

} // namespace tsx
