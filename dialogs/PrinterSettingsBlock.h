#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace Pendrix {

// The printer-settings block: the first 122 bytes of the platform's
// printer settings record in its 8-bit form, little-endian. Only the
// device name, orientation, copies and duplex carry meaning here.
class PrinterSettingsBlock {
public:
    static constexpr int Size = 122;
    static constexpr int DeviceNameSize = 32;
    // dmFields: orientation and duplex are set.
    static constexpr std::uint32_t PresetFields = 0x1001;

    // All zero.
    PrinterSettingsBlock();
    // The first Size bytes of `bytes`, zero beyond its end.
    explicit PrinterSettingsBlock(const QByteArray& bytes);

    // A block naming the device, with dmSize and dmFields filled in.
    static PrinterSettingsBlock preset(const QString& deviceName, std::int16_t orientation);

    // The name as the device-name field carries it: cut to 32 bytes or
    // padded with spaces to 32, so a name of 32 bytes or more has no NUL.
    static QByteArray deviceNameField(const QString& name);
    // The field's bytes before its first NUL; none when all 32 are name.
    std::optional<QByteArray> deviceName() const;
    // All 32 bytes of the field.
    QByteArray deviceNameBytes() const;
    void setDeviceName(const QString& name);

    std::int16_t orientation() const { return word(OrientationOffset); }
    void setOrientation(std::int16_t value) { setWord(OrientationOffset, value); }
    std::int16_t copies() const { return word(CopiesOffset); }
    void setCopies(std::int16_t value) { setWord(CopiesOffset, value); }
    std::int16_t duplex() const { return word(DuplexOffset); }
    void setDuplex(std::int16_t value) { setWord(DuplexOffset, value); }

    const QByteArray& bytes() const { return bytes_; }

private:
    static constexpr int SizeOffset = 36;
    static constexpr int FieldsOffset = 40;
    static constexpr int OrientationOffset = 44;
    static constexpr int CopiesOffset = 54;
    static constexpr int DuplexOffset = 62;

    std::int16_t word(int offset) const;
    void setWord(int offset, std::uint16_t value);

    QByteArray bytes_;
};

} // namespace Pendrix
