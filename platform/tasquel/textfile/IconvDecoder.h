#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Tasquel {

// Decodes bytes with the C library's conversion (iconv), which knows the
// code pages of the system's locales by the names they use there.
class IconvDecoder {
public:
    // The number of the failure for bytes that are not text in the encoding
    // (the run-time's "Invalid file format").
    static constexpr int undecodableText = 321;

    // Whether the C library can convert text from `encoding`, named without
    // a suffix that changes how bad bytes are handled.
    static bool knows(const QByteArray& encoding);

    // `bytes` as text. Bytes that are not text in `encoding`, or a character
    // cut off at the end, throw a Failure that names their line; nothing is
    // ever replaced.
    static QString decode(QByteArrayView bytes, const QByteArray& encoding);
};

} // namespace Tasquel
