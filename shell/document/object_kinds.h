#pragma once
// The object kinds live with the drawable objects, so that the object modules below the shell can
// register their classes' kinds.
#include "framework/document/object_kinds.h"
