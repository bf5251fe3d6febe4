#pragma once

#include <cstdint>

namespace Pendrix {

// The platform's face-name field holds 32 bytes. The control's record has
// one place more, so that a face name of exactly 32 bytes still ends in a
// NUL; the platform layer never reads or writes that extra place.
constexpr int FaceNameSize = 32;

// A font description in the platform's byte-string form.
struct LOGFONT {
    // The platform's fields, in its order and under its names; the face name
    // ends in a NUL.
    //@{
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[FaceNameSize + 1] = {};
    //@}
};

} // namespace Pendrix
