#pragma once

#include "pendrix/DialogPlatform.h"

namespace Pendrix {

// A device context of the owner window, released when it goes out of scope.
class OwnerDeviceContext {
public:
    OwnerDeviceContext(DialogPlatform& platform, HWND owner)
        : platform_(platform), owner_(owner), dc_(platform.GetDC(owner))
    {
    }
    ~OwnerDeviceContext()
    {
        if (dc_)
            platform_.ReleaseDC(owner_, dc_);
    }
    OwnerDeviceContext(const OwnerDeviceContext&) = delete;
    OwnerDeviceContext& operator=(const OwnerDeviceContext&) = delete;

    HDC handle() const { return dc_; }

private:
    DialogPlatform& platform_;
    HWND owner_;
    HDC dc_;
};

} // namespace Pendrix
