/*
 * Fills a font record and a font-dialog record from the control's font settings, then reads the
 * answer back. The face and height are checked in the member initializers, before dc_, so a bad
 * name or size throws before the owner's device context is taken. heightFor takes and releases its
 * own context. chosen maps the answered records back over the earlier settings, and chosenFace
 * asks the device context for the face of a font built from the answered font record.
 */
#include "dialogs/FontDialogRecord.h"

#include "platform/pendrix/dialogs/ByteText.h"
#include "pendrix/DialogError.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Pendrix {

namespace {

constexpr std::uint32_t RecordSize = 60;
constexpr std::uint32_t DialogFlags = ChooseFontFlag::ScreenFonts | ChooseFontFlag::InitToLogFont | ChooseFontFlag::Effects;
constexpr std::int32_t BoldWeight = 700;
constexpr std::int32_t FaceBufferSize = 80;

// Written out rather than left to the floating-point environment's
// rounding mode, which a host may have changed.
double roundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    // For example, 12.5 stays 12 because 12 is even, while 13.5 goes up to 14.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return below + 1.0;
    return below;
}

std::int32_t checkedInt32(double value)
{
    if (value < double(std::numeric_limits<std::int32_t>::min())
        || value > double(std::numeric_limits<std::int32_t>::max()))
        throw DialogError::overflow();
    // Callers pass whole numbers only, so the conversion drops nothing.
    return std::int32_t(value);
}

std::uint8_t byteFlag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

FontDialogRecord::FontDialogRecord(DialogPlatform& platform, HWND owner, const FontSettings& settings)
    : platform_(platform),
      face_(checkedFace(settings.name)),
      height_(heightFor(platform, owner, settings.size)),
      dc_(platform, owner)
{
    fillFont(settings);
    fillRecord(owner, settings);
}

QByteArray FontDialogRecord::checkedFace(const QString& name)
{
    const QByteArray face = ByteText::encode(name);
    if (face.size() > FaceNameSize)
        throw DialogError::subscriptOutOfRange();
    return face;
}

// The size in points at the owner's resolution, in pixels. The product is
// exact in a double, so a true tie stays a tie and goes to the even number.
std::int32_t FontDialogRecord::heightFor(DialogPlatform& platform, HWND owner, std::int32_t points)
{
    const OwnerDeviceContext screen(platform, owner);
    const double pixelsPerInch = platform.GetDeviceCaps(screen.handle(), LOGPIXELSY);
    // For example, 10 points at 96 pixels per inch gives 10 * 96 / 72 = 13.33, which rounds to 13.
    return checkedInt32(roundHalfToEven(double(points) * pixelsPerInch / 72.0));
}

void FontDialogRecord::fillFont(const FontSettings& settings)
{
    // Copies the face bytes without a NUL of their own; checkedFace keeps them at 32 bytes or
    // fewer.
    std::memcpy(font_.lfFaceName, face_.constData(), size_t(face_.size()));
    font_.lfHeight = height_;
    // A weight of 0 leaves the weight to the font's default.
    font_.lfWeight = settings.bold ? BoldWeight : 0;
    font_.lfItalic = byteFlag(settings.italic);
    font_.lfUnderline = byteFlag(settings.underline);
    font_.lfStrikeOut = byteFlag(settings.strikeThru);
}

void FontDialogRecord::fillRecord(HWND owner, const FontSettings& settings)
{
    record_.lStructSize = RecordSize;
    record_.hwndOwner = owner;
    record_.hDC = dc_.handle();
    record_.lpLogFont = &font_;
    // Stored in tenths of a point, so 10 points becomes 100.
    record_.iPointSize = checkedInt32(double(settings.size) * 10.0);
    record_.Flags = DialogFlags;
    record_.rgbColors = settings.color;
    record_.lpTemplateName = noTemplate_;
    record_.lpszStyle = noTemplate_;
    record_.nFontType = FontType::Screen;
}

FontSettings FontDialogRecord::chosen(const FontSettings& before) const
{
    FontSettings after = before;
    after.italic = font_.lfItalic != 0;
    after.underline = font_.lfUnderline != 0;
    after.strikeThru = font_.lfStrikeOut != 0;
    // Integer division drops the tenths, so 105 gives 10.
    after.size = record_.iPointSize / 10;
    after.color = record_.rgbColors;
    // Bold comes from the answered font type, not from the weight in the font record.
    after.bold = record_.nFontType & FontType::Bold;
    return after;
}

std::optional<QString> FontDialogRecord::chosenFace()
{
    const HFONT font = platform_.CreateFontIndirectA(font_);
    if (font == 0)
        return std::nullopt;
    const HGDIOBJ previous = platform_.SelectObject(dc_.handle(), font);
    char face[FaceBufferSize] = {};
    // Asks for one byte less than the buffer holds, which leaves room for the NUL.
    const std::int32_t count = platform_.GetTextFaceA(dc_.handle(), FaceBufferSize - 1, face);
    // The previous object is selected back before the font is deleted, so the context never holds
    // a deleted font.
    platform_.SelectObject(dc_.handle(), previous);
    platform_.DeleteObject(font);
    // The clamp keeps a count of 0 or below, or one that is too large, inside the buffer.
    return ByteText::decode(QByteArray(face, std::clamp(count, 0, FaceBufferSize - 1)));
}

} // namespace Pendrix
