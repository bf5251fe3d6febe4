#pragma once

#include "pendrix/DialogHandles.h"

#include <cstdint>

namespace Pendrix {

// The open and save dialogs' record, field for field in the platform's
// 76-byte form. Texts are NUL-terminated byte strings owned by the caller;
// the pointers are this process's own, so the structure is larger than 76
// bytes here while lStructSize still says 76.
struct OPENFILENAME {
    // The platform's fields, in its order and under its names.
    //@{
    std::uint32_t lStructSize = 0;
    HWND hwndOwner = 0;
    HINSTANCE hInstance = 0;
    const char* lpstrFilter = nullptr;
    char* lpstrCustomFilter = nullptr;
    std::uint32_t nMaxCustFilter = 0;
    std::uint32_t nFilterIndex = 0;
    char* lpstrFile = nullptr;
    std::uint32_t nMaxFile = 0;
    char* lpstrFileTitle = nullptr;
    std::uint32_t nMaxFileTitle = 0;
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
    std::uint32_t Flags = 0;
    std::uint16_t nFileOffset = 0;
    std::uint16_t nFileExtension = 0;
    const char* lpstrDefExt = nullptr;
    std::int32_t lCustData = 0;
    void* lpfnHook = nullptr;
    const char* lpTemplateName = nullptr;
    //@}
};

// The bits of OPENFILENAME::Flags that the platform layer acts on or answers.
namespace OpenFileNameFlag {
// The flag bits, under the names of the control's cdlOFN flags.
//@{
constexpr std::uint32_t ReadOnly = 0x1;
constexpr std::uint32_t OverwritePrompt = 0x2;
constexpr std::uint32_t HideReadOnly = 0x4;
constexpr std::uint32_t NoChangeDir = 0x8;
constexpr std::uint32_t HookAndTemplates = 0x20 | 0x40 | 0x80;
constexpr std::uint32_t AllowMultiSelect = 0x200;
constexpr std::uint32_t ExtensionDifferent = 0x400;
constexpr std::uint32_t PathMustExist = 0x800;
constexpr std::uint32_t FileMustExist = 0x1000;
constexpr std::uint32_t CreatePrompt = 0x2000;
constexpr std::uint32_t NoDereferenceLinks = 0x100000;
//@}
} // namespace OpenFileNameFlag

} // namespace Pendrix
