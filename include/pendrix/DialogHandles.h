#pragma once

#include <cstdint>

namespace Pendrix {

// Windows, module instances, device contexts, GDI objects and global memory
// blocks are named by 32-bit numbers, as the control's properties carry
// them. The platform layer keeps the objects behind the numbers in tables of
// its own.
//@{
using HWND = std::int32_t;
using HINSTANCE = std::int32_t;
using HDC = std::int32_t;
using HGDIOBJ = std::int32_t;
using HFONT = HGDIOBJ;
using HGLOBAL = std::int32_t;
//@}

// Icons are named the same way, in one table for the whole process, so
// that an icon one control picked can be shown by another.
using HICON = std::int32_t;

// Red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;

// The length of the buffers that receive a path.
constexpr std::uint32_t MAX_PATH = 260;

} // namespace Pendrix
