#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace Pendrix {

// The platform's records carry NUL-terminated byte strings. Their encoding
// is the locale's 8-bit one, which on Linux is what file names are made of
// (UTF-8), so a path survives the round trip through a record unchanged.
class ByteText {
public:
    static QByteArray encode(const QString& text);
    static QString decode(const QByteArray& bytes);

    // The bytes before the first NUL among the first `size`; none when
    // those bytes hold no NUL.
    static std::optional<QByteArray> untilNul(const char* bytes, qsizetype size);

    // The encoded text, shortened by whole characters to at most maxBytes.
    static QByteArray encodeFitting(const QString& text, qsizetype maxBytes);

    // Copies bytes and a NUL into a buffer of `size` places; false, leaving
    // the buffer as it was, when they do not fit.
    static bool copyWithNul(const QByteArray& bytes, char* buffer, qsizetype size);
};

} // namespace Pendrix
