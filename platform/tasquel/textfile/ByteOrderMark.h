#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace Tasquel {

// The mark that a Unicode text file may begin with. Where there is one, it
// names the file's encoding, whatever the reader was told to expect.
class ByteOrderMark {
public:
    // The encoding it names, as the C library's conversion calls it.
    QByteArray encoding;
    qsizetype length = 0;

    // The mark at the start of `bytes`; nothing when there is none.
    static std::optional<ByteOrderMark> at(QByteArrayView bytes);
};

} // namespace Tasquel
