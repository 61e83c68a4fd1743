#pragma once
// The class that reads and describes each class id of a circuit archive, as the archive reader
// and the kind registration ask for it.
namespace tsx {

class TCrocClipClass;

// `TCrocClip` + the class name without its leading "C" + `Obj` for every named id, and the
// nine unnamed electro-mechanical kinds that no file can reach; nil for ids 14, 121 and 182 and
// for every id outside 1..184.
const TCrocClipClass* FindCrocClipClass(int id);

} // namespace tsx
