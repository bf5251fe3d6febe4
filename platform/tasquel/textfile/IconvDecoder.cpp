#include "platform/tasquel/textfile/IconvDecoder.h"

#include "tasquel/Failure.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace Tasquel {

namespace {

const char* const target = "UTF-8";

struct IconvClose {
    void operator()(void* descriptor) const { iconv_close(iconv_t(descriptor)); }
};
using Conversion = std::unique_ptr<void, IconvClose>;

Conversion open(const QByteArray& encoding)
{
    const iconv_t descriptor = iconv_open(target, encoding.constData());
    return Conversion(descriptor == iconv_t(-1) ? nullptr : descriptor);
}

// The decoded text so far ends on the line where decoding stopped.
Failure undecodable(const QByteArray& decoded, char byte, const QByteArray& encoding)
{
    return Failure(IconvDecoder::undecodableText,
                   QStringLiteral("line %1: byte 0x%2 is not %3 text")
                       .arg(decoded.count('\n') + 1)
                       .arg(quint8(byte), 2, 16, QLatin1Char('0'))
                       .arg(QString::fromLatin1(encoding)));
}

} // namespace

bool IconvDecoder::knows(const QByteArray& encoding)
{
    // A suffix such as //IGNORE or //TRANSLIT would let bad bytes through.
    return !encoding.isEmpty() && !encoding.contains('/') && open(encoding) != nullptr;
}

QString IconvDecoder::decode(QByteArrayView bytes, const QByteArray& encoding)
{
    const Conversion conversion = open(encoding);
    if (!conversion)
        throw Failure(Failure::InvalidArgument, QStringLiteral("unknown encoding ") + QString::fromLatin1(encoding));
    // Three bytes of UTF-8 for each byte read is enough for every 8-bit code
    // page and for UTF-16 and UTF-32; the loop grows it for the rest.
    QByteArray decoded(bytes.size() * 3 + 16, Qt::Uninitialized);
    qsizetype written = 0;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    // A last call without input ends a conversion that keeps shift states.
    bool flushed = false;
    while (!flushed) {
        char* out = decoded.data() + written;
        size_t outLeft = size_t(decoded.size() - written);
        const bool flushing = inLeft == 0;
        const size_t result = flushing ? iconv(iconv_t(conversion.get()), nullptr, nullptr, &out, &outLeft)
                                       : iconv(iconv_t(conversion.get()), &in, &inLeft, &out, &outLeft);
        written = out - decoded.data();
        if (result != size_t(-1)) {
            flushed = flushing;
            continue;
        }
        if (errno == E2BIG) {
            decoded.resize(decoded.size() * 2);
            continue;
        }
        decoded.truncate(written);
        throw undecodable(decoded, inLeft > 0 ? *in : '\0', encoding);
    }
    decoded.truncate(written);
    return QString::fromUtf8(decoded);
}

} // namespace Tasquel
