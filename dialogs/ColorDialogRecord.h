#pragma once

#include "pendrix/CHOOSECOLOR.h"

#include <array>

namespace Pendrix {

// A colour record with its custom-colour table, built afresh for each
// dialog: every table entry starts as 0xFFFFFFFF, so colours the user
// defined in one dialog are gone in the next.
class ColorDialogRecord {
public:
    ColorDialogRecord(HWND owner, HINSTANCE instance, COLORREF initial, std::int32_t flags);
    ColorDialogRecord(const ColorDialogRecord&) = delete;
    ColorDialogRecord& operator=(const ColorDialogRecord&) = delete;

    CHOOSECOLOR& record() { return record_; }

private:
    std::array<COLORREF, CustomColorCount> customColors_;
    CHOOSECOLOR record_;
};

} // namespace Pendrix
