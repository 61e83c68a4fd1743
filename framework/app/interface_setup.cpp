/*
 * Defines the shared flag, already true before any constructor runs.
 */
#include "framework/app/interface_setup.h"

namespace tsx {
bool InterfaceSetup = true;
}
