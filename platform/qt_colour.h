#pragma once
// The one conversion between the program's 0x00BBGGRR colours and Qt's.
#include "platform/types.h"

#include <QColor>

namespace tsx {

inline QColor ToQColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace tsx
