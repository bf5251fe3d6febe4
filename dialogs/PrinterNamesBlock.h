#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace Pendrix {

// The printer-names block (108 bytes): three offsets from the block's start
// to the driver, device and port names, a default flag, then the names,
// each with its NUL, padded with spaces to 100 characters and cut there.
class PrinterNamesBlock {
public:
    static constexpr int Size = 108;

    static QByteArray build(const QString& driver, const QString& device, const QString& port);
    // The device name the block's offset points at, up to its NUL; none
    // when the offset or the NUL lies outside the block.
    static std::optional<QByteArray> deviceName(const QByteArray& block);
};

} // namespace Pendrix
