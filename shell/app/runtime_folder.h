#pragma once
// The folder where the running instance keeps its lock and its socket: only the user may enter
// it, so that nobody else can take the lock or talk to the instance.
#include <QString>

namespace tsx {

// TSX_RUNTIME_DIR when set (tests give each run its own), else "tessarix" in the user's runtime
// folder. Made when missing and closed to everybody but its owner. Empty when the folder cannot
// be made, belongs to somebody else or cannot be closed: the program then runs on its own.
QString InstanceRuntimeFolder();

} // namespace tsx
