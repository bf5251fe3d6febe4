/*
 * Wraps the leading Size bytes of a printer settings record, always exactly Size long, and reads
 * and writes its 32-byte device name and its 16-bit little-endian words. preset() fills the fields
 * that are handed to the print dialog.
 */
#include "dialogs/PrinterSettingsBlock.h"

#include "platform/pendrix/dialogs/ByteText.h"

namespace Pendrix {

PrinterSettingsBlock::PrinterSettingsBlock() : bytes_(Size, '\0')
{
}

PrinterSettingsBlock::PrinterSettingsBlock(const QByteArray& bytes) : bytes_(bytes.left(Size))
{
    // A short answer is filled with zeros, so every fixed offset below stays inside the array.
    if (bytes_.size() < Size)
        bytes_.append(QByteArray(Size - bytes_.size(), '\0'));
}

PrinterSettingsBlock PrinterSettingsBlock::preset(const QString& deviceName, std::int16_t orientation)
{
    PrinterSettingsBlock block;
    block.setDeviceName(deviceName);
    block.setWord(SizeOffset, Size);
    // The 32-bit field is written as two words, low first: 0x1001 puts 0x1001 at 40 and 0 at 42.
    block.setWord(FieldsOffset, std::uint16_t(PresetFields));
    block.setWord(FieldsOffset + 2, std::uint16_t(PresetFields >> 16));
    block.setOrientation(orientation);
    return block;
}

QByteArray PrinterSettingsBlock::deviceNameField(const QString& name)
{
    QByteArray field = ByteText::encodeFitting(name, DeviceNameSize);
    return field.leftJustified(DeviceNameSize, ' ');
}

std::optional<QByteArray> PrinterSettingsBlock::deviceName() const
{
    return ByteText::untilNul(bytes_.constData(), DeviceNameSize);
}

QByteArray PrinterSettingsBlock::deviceNameBytes() const
{
    return bytes_.left(DeviceNameSize);
}

void PrinterSettingsBlock::setDeviceName(const QString& name)
{
    bytes_.replace(0, DeviceNameSize, deviceNameField(name));
}

std::int16_t PrinterSettingsBlock::word(int offset) const
{
    // The low byte comes first, then the result is taken as signed: bytes FF FF read as -1.
    return std::int16_t(std::uint8_t(bytes_[offset]) | std::uint8_t(bytes_[offset + 1]) << 8);
}

void PrinterSettingsBlock::setWord(int offset, std::uint16_t value)
{
    bytes_[offset] = char(value & 0xFF);
    bytes_[offset + 1] = char(value >> 8);
}

} // namespace Pendrix
