/*
 * Converts between font records and QFont. toFont reads face, height, weight and style flags;
 * write stores them back; fontType sums a font's weight and slant up as font-type bits. Heights
 * convert as points = pixels × 72 / pixelsPerInch, and the reverse.
 */
#include "platform/pendrix/dialogs/LogFontMapping.h"

#include "platform/pendrix/dialogs/ByteText.h"
#include "pendrix/CHOOSEFONT.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Pendrix {

QFont LogFontMapping::toFont(const LOGFONT& record, int pixelsPerInch)
{
    // The platform's face field ends at 32 bytes, NUL or not.
    const QByteArray face = ByteText::untilNul(record.lfFaceName, FaceNameSize)
                                .value_or(QByteArray(record.lfFaceName, FaceNameSize));
    QFont font;
    // An empty face leaves QFont's default family in place.
    if (!face.isEmpty())
        font.setFamily(ByteText::decode(face));
    // A height of -16 at 96 pixels per inch gives 16 × 72 / 96 = 12 pt, with the sign dropped. A
    // zero height or resolution keeps the default size.
    if (record.lfHeight != 0 && pixelsPerInch > 0)
        font.setPointSizeF(std::abs(double(record.lfHeight)) * 72.0 / pixelsPerInch);
    // The weight is clamped to 1..1000 and cast unchanged; 0 or less keeps the default weight.
    if (record.lfWeight > 0)
        font.setWeight(QFont::Weight(std::clamp(record.lfWeight, 1, 1000)));
    font.setItalic(record.lfItalic);
    font.setUnderline(record.lfUnderline);
    font.setStrikeOut(record.lfStrikeOut);
    return font;
}

void LogFontMapping::write(LOGFONT& record, const QFont& font, int pixelsPerInch)
{
    // At most FaceNameSize - 1 bytes, so the zero fill always leaves a terminating NUL.
    const QByteArray face = ByteText::encodeFitting(font.family(), FaceNameSize - 1);
    std::memset(record.lfFaceName, 0, FaceNameSize);
    std::memcpy(record.lfFaceName, face.constData(), size_t(face.size()));
    // Rounded to the nearest pixel and always written positive: 12 pt at 96 pixels per inch gives
    // 16.
    record.lfHeight = std::int32_t(std::lround(font.pointSizeF() * pixelsPerInch / 72.0));
    // Stored as QFont reports it, the same value toFont hands back to setWeight.
    record.lfWeight = font.weight();
    record.lfItalic = font.italic();
    record.lfUnderline = font.underline();
    record.lfStrikeOut = font.strikeOut();
}

std::uint16_t LogFontMapping::fontType(const QFont& font)
{
    const bool bold = font.weight() >= QFont::Bold;
    std::uint16_t type = FontType::Screen;
    if (bold)
        type |= FontType::Bold;
    if (font.italic())
        type |= FontType::Italic;
    // Regular is set only when the font is neither bold nor italic: a plain font gives
    // Screen|Regular, a bold italic one gives Screen|Bold|Italic.
    if (!bold && !font.italic())
        type |= FontType::Regular;
    return type;
}

} // namespace Pendrix
