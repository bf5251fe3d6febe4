#pragma once

#include "pendrix/DialogHandles.h"

#include <cstdint>

namespace Pendrix {

// An item of the shell's namespace (a folder, a file, a printer, a
// computer), named by a 32-bit handle of the platform layer's table; 0 for
// none.
using PIDLIST = std::int32_t;

// The folder-browse record (32 bytes in the platform's form).
struct BROWSEINFO {
    // The platform's fields, in its order and under its names.
    //@{
    HWND hwndOwner = 0;
    PIDLIST pidlRoot = 0;
    char* pszDisplayName = nullptr;
    const char* lpszTitle = nullptr;
    std::uint32_t ulFlags = 0;
    void* lpfn = nullptr;
    std::int32_t lParam = 0;
    std::int32_t iImage = 0;
    //@}
};

// The bits of BROWSEINFO::ulFlags that the platform layer acts on.
namespace BrowseInfoFlag {
// Only items with a file-system path; computers; printers; files as well
// as folders.
//@{
constexpr std::uint32_t ReturnOnlyFileSystemDirs = 0x1;
constexpr std::uint32_t BrowseForComputer = 0x1000;
constexpr std::uint32_t BrowseForPrinter = 0x2000;
constexpr std::uint32_t BrowseIncludeFiles = 0x4000;
//@}
} // namespace BrowseInfoFlag

} // namespace Pendrix
