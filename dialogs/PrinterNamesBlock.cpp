/*
 * Builds and reads the printer-names block passed to and answered by the print dialog: three
 * little-endian offsets, then the NUL-ended names. build() lays out the offsets and pads the
 * names, and deviceName() follows the device offset back.
 */
#include "dialogs/PrinterNamesBlock.h"

#include "platform/pendrix/dialogs/ByteText.h"

#include <cstdint>

namespace Pendrix {

namespace {

constexpr int NamesOffset = 8;
constexpr int NamesSize = PrinterNamesBlock::Size - NamesOffset;
constexpr int DeviceOffsetAt = 2;

// The offsets are computed in 16 bits as the record holds them, so names
// too long for the block give offsets that point past it.
void putWord(QByteArray& block, int at, int value)
{
    block[at] = char(value & 0xFF);
    block[at + 1] = char((value >> 8) & 0xFF);
}

} // namespace

QByteArray PrinterNamesBlock::build(const QString& driver, const QString& device, const QString& port)
{
    const QByteArray driverBytes = ByteText::encode(driver);
    const QByteArray deviceBytes = ByteText::encode(device);
    const QByteArray portBytes = ByteText::encode(port);
    // Example: driver "abc" puts the device at 8+3+1 = 12, and device "dev" then puts the port at
    // 12+3+1 = 16.
    const int deviceOffset = NamesOffset + int(driverBytes.size()) + 1;
    const int outputOffset = deviceOffset + int(deviceBytes.size()) + 1;

    QByteArray block(NamesOffset, '\0');
    putWord(block, 0, NamesOffset);
    putWord(block, DeviceOffsetAt, deviceOffset);
    putWord(block, 4, outputOffset);
    QByteArray names = driverBytes + '\0' + deviceBytes + '\0' + portBytes + '\0';
    // Names past 100 bytes are cut and shorter ones padded with spaces, so build() always returns
    // Size bytes.
    block.append(names.left(NamesSize).leftJustified(NamesSize, ' '));
    return block;
}

std::optional<QByteArray> PrinterNamesBlock::deviceName(const QByteArray& block)
{
    if (block.size() < NamesOffset)
        return std::nullopt;
    const int offset = std::uint8_t(block[DeviceOffsetAt]) | std::uint8_t(block[DeviceOffsetAt + 1]) << 8;
    // The offset comes from the dialog's answer, so it is checked against the block's real size
    // rather than Size.
    if (offset >= block.size())
        return std::nullopt;
    return ByteText::untilNul(block.constData() + offset, block.size() - offset);
}

} // namespace Pendrix
