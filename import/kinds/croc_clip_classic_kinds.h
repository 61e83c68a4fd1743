#pragma once
namespace tsx {
class TCrocClipClass;
// The class of every kind of this file set (classic kinds 21..110 and the later kinds that
// alias them); nil for any other id.
const TCrocClipClass* FindClassicKindClass(int id);
}
