/*
 * Parses ODBC date, time and timestamp text from raw character buffers into QDate, QTime and
 * QDateTime. A Reader walks the buffer once, taking digit runs and single separators; readDate and
 * readTime build the parts, and each entry point also requires the text to end right after them,
 * else the caller's null type comes back. Only the hour is range-checked, so out-of-range dates
 * reach QDate and come back invalid.
 */
#include "platform/tasquel/database/DateTimeText.h"

#include <QDateTime>
#include <optional>

namespace Tasquel {

namespace {

// Reads the text piece by piece: digits, then the expected separator.
class Reader {
public:
    Reader(const char* text, qsizetype size) : text_(text), end_(text + size) {}

    std::optional<int> number(int minDigits, int maxDigits)
    {
        int value = 0;
        int digits = 0;
        // Stops at maxDigits even mid-run: "20240-1-1" reads year 2024, then fails at the
        // separator because '0' follows.
        while (text_ < end_ && digits < maxDigits && *text_ >= '0' && *text_ <= '9') {
            value = value * 10 + (*text_++ - '0');
            ++digits;
        }
        // Fewer than minDigits, including none, gives nothing.
        return digits >= minDigits ? std::optional<int>(value) : std::nullopt;
    }
    // The digits of a fraction of a second, cut to milliseconds.
    std::optional<int> milliseconds()
    {
        int value = 0;
        int digits = 0;
        // Consumes every fraction digit but keeps only the first three.
        for (; text_ < end_ && *text_ >= '0' && *text_ <= '9'; ++text_, ++digits) {
            if (digits < 3)
                value = value * 10 + (*text_ - '0');
        }
        // Pads short fractions: ".5" gives 500, ".123456" gives 123.
        for (int padding = digits; padding < 3; ++padding)
            value *= 10;
        return digits > 0 ? std::optional<int>(value) : std::nullopt;
    }
    bool skip(char separator)
    {
        if (text_ == end_ || *text_ != separator)
            return false;
        ++text_;
        return true;
    }
    bool atEnd() const { return text_ == end_; }

private:
    const char* text_;
    const char* end_;
};

struct DateParts {
    int year;
    int month;
    int day;
};

struct TimeParts {
    int hour;
    int minute;
    int second;
    int millisecond;
};

std::optional<DateParts> readDate(Reader& reader)
{
    // One to four year digits and one or two for month and day, so "2024-1-9" is accepted.
    const auto year = reader.number(1, 4);
    if (!year || !reader.skip('-'))
        return std::nullopt;
    const auto month = reader.number(1, 2);
    if (!month || !reader.skip('-'))
        return std::nullopt;
    const auto day = reader.number(1, 2);
    if (!day)
        return std::nullopt;
    return DateParts{*year, *month, *day};
}

// Fractions are cut to milliseconds, the finest a QTime holds.
std::optional<TimeParts> readTime(Reader& reader, bool keepFraction)
{
    const auto hour = reader.number(1, 3);
    // A three-digit hour such as 838 is read whole, then refused as above 23, giving a null.
    if (!hour || *hour > 23 || !reader.skip(':'))
        return std::nullopt;
    const auto minute = reader.number(1, 2);
    if (!minute || !reader.skip(':'))
        return std::nullopt;
    const auto second = reader.number(1, 2);
    if (!second)
        return std::nullopt;
    int millisecond = 0;
    if (reader.skip('.')) {
        const auto fraction = reader.milliseconds();
        if (!fraction)
            return std::nullopt;
        // A fraction needs at least one digit, but only timestamps keep it; a time alone drops it.
        if (keepFraction)
            millisecond = *fraction;
    }
    return TimeParts{*hour, *minute, *second, millisecond};
}

} // namespace

QVariant DateTimeText::date(const char* text, qsizetype size, QMetaType nullType)
{
    Reader reader(text, size);
    const auto parts = readDate(reader);
    // Trailing text after the date, or an incomplete date, gives the null.
    if (!parts || !reader.atEnd())
        return QVariant(nullType);
    return QDate(parts->year, parts->month, parts->day);
}

QVariant DateTimeText::time(const char* text, qsizetype size, QMetaType nullType)
{
    Reader reader(text, size);
    const auto parts = readTime(reader, false);
    if (!parts || !reader.atEnd())
        return QVariant(nullType);
    return QTime(parts->hour, parts->minute, parts->second);
}

QVariant DateTimeText::dateTime(const char* text, qsizetype size, QMetaType nullType)
{
    Reader reader(text, size);
    const auto date = readDate(reader);
    // Exactly one space must separate date and time.
    if (!date || !reader.skip(' '))
        return QVariant(nullType);
    const auto time = readTime(reader, true);
    if (!time || !reader.atEnd())
        return QVariant(nullType);
    return QDateTime(QDate(date->year, date->month, date->day),
                     QTime(time->hour, time->minute, time->second, time->millisecond));
}

} // namespace Tasquel
