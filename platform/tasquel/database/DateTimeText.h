#pragma once

#include <QMetaType>
#include <QVariant>

namespace Tasquel {

// Dates and times from ODBC's text forms ("yyyy-mm-dd", "hh:mm:ss",
// "yyyy-mm-dd hh:mm:ss[.fraction]"). The server's zero date gives an invalid
// QDate, as it always has; a time a QTime cannot hold (beyond 24 hours or
// negative, which a TIME column allows) and text of any other form give a
// null of `nullType`.
class DateTimeText {
public:
    static QVariant date(const char* text, qsizetype size, QMetaType nullType);
    static QVariant time(const char* text, qsizetype size, QMetaType nullType);
    static QVariant dateTime(const char* text, qsizetype size, QMetaType nullType);
};

} // namespace Tasquel
