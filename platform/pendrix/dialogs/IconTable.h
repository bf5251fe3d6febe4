#pragma once

#include "pendrix/DialogHandles.h"

#include <QPixmap>

namespace Pendrix {

// The icons of the whole process, each a picture of one size named by a
// handle. Every control and every platform object shares this one table, so
// that hIcon picked through one control can be shown by another.
class IconTable {
public:
    static HICON add(const QPixmap& picture);
    // None for a handle that names no icon.
    static const QPixmap* find(HICON icon);
    static bool remove(HICON icon);
};

} // namespace Pendrix
