/*
 * Reads and writes connection strings of key=value pairs separated by ";", where a value in braces
 * may hold ";" and doubles each "}". parse() splits a string into pairs and value() looks one up.
 * quoted() and withPair() add a pair whose value reads back unchanged, and masked() hides the
 * values of PWD and PASSWORD keys with the same brace scanning.
 */
#include "tasquel/ConnectionString.h"

namespace Tasquel {

namespace {

// Index just past a braced value starting at `open`; "}}" stands for one "}".
qsizetype endOfBracedValue(const QString& text, qsizetype open)
{
    // Example: for "{a}}b};x" with open 0, the "}}" at 2 is skipped, the "}" at 5 closes the value
    // and 6 is returned; an unclosed brace runs to the end.
    qsizetype i = open + 1;
    while (i < text.size()) {
        if (text.at(i) == u'}') {
            if (i + 1 < text.size() && text.at(i + 1) == u'}') {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return text.size();
}

qsizetype endOfPlainValue(const QString& text, qsizetype start)
{
    const qsizetype semicolon = text.indexOf(u';', start);
    return semicolon < 0 ? text.size() : semicolon;
}

bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

qsizetype skipSpaces(const QString& text, qsizetype i)
{
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    return i;
}

// Where the value of a PWD or PASSWORD key that starts at `at` begins (after
// "=" and any spaces); -1 when no such key starts there.
qsizetype secretValueStart(const QString& text, qsizetype at)
{
    // A key that is the tail of a longer name, as in "DBPWD=", is not a secret key.
    if (at > 0 && isNameCharacter(text.at(at - 1)))
        return -1;
    for (const QLatin1String key : {QLatin1String("PASSWORD"), QLatin1String("PWD")}) {
        if (QStringView(text).mid(at, key.size()).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype equals = skipSpaces(text, at + key.size());
        if (equals < text.size() && text.at(equals) == u'=')
            return skipSpaces(text, equals + 1);
    }
    return -1;
}

} // namespace

QList<ConnectionString::Pair> ConnectionString::parse(const QString& text)
{
    QList<Pair> pairs;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        const qsizetype equals = text.indexOf(u'=', i);
        const qsizetype semicolon = text.indexOf(u';', i);
        // This also covers a ";" before the next "=", as in "flag;UID=u", where "flag" is dropped.
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            // A piece without "=" names nothing; skip it.
            if (semicolon < 0)
                break;
            i = semicolon + 1;
            continue;
        }
        Pair pair;
        pair.key = text.mid(i, equals - i);
        qsizetype valueStart = equals + 1;
        qsizetype valueEnd;
        // The value keeps its braces, and anything after the closing brace up to the next ";"
        // belongs to it as well.
        if (valueStart < text.size() && text.at(valueStart) == u'{') {
            valueEnd = endOfBracedValue(text, valueStart);
            const qsizetype next = text.indexOf(u';', valueEnd);
            valueEnd = next < 0 ? text.size() : next;
        } else {
            const qsizetype next = text.indexOf(u';', valueStart);
            valueEnd = next < 0 ? text.size() : next;
        }
        pair.value = text.mid(valueStart, valueEnd - valueStart);
        pairs.append(pair);
        i = valueEnd + 1;
    }
    return pairs;
}

std::optional<QString> ConnectionString::value(const QString& text, const QString& key)
{
    for (const Pair& pair : parse(text)) {
        // Keys compare without regard to case, and the first matching pair wins.
        if (pair.key.compare(key, Qt::CaseInsensitive) == 0)
            return pair.value;
    }
    return std::nullopt;
}

QString ConnectionString::mask()
{
    return QStringLiteral("******");
}

QString ConnectionString::quoted(const QString& value)
{
    // A value holding a separator, a brace or outer spaces is braced: "a}b" becomes "{a}}b}".
    const bool plain = !value.contains(u';') && !value.contains(u'{') && !value.contains(u'}')
                       && value.trimmed().size() == value.size();
    return plain ? value : u'{' + QString(value).replace(u"}"_qs, u"}}"_qs) + u'}';
}

QString ConnectionString::withPair(const QString& text, const QString& key, const QString& value)
{
    const QString pair = key + u'=' + quoted(value);
    // Blank text gives just the pair; otherwise, with key UID and value u, "DSN=x" gives
    // "DSN=x;UID=u".
    if (text.trimmed().isEmpty())
        return pair;
    // A string that ends in ";" keeps doing so.
    return text.trimmed().endsWith(u';') ? text + pair + u';' : text + u';' + pair;
}

QString ConnectionString::masked(const QString& text)
{
    // Code unit by code unit, so that text that is not valid UTF-16 (a lone
    // surrogate) is masked like any other.
    QString result;
    qsizetype last = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype valueStart = secretValueStart(text, i);
        if (valueStart < 0) {
            ++i;
            continue;
        }
        const bool braced = valueStart < text.size() && text.at(valueStart) == u'{';
        // A braced secret ends after its closing brace, so a ";" inside it is hidden too; a plain
        // one ends at the next ";".
        const qsizetype valueEnd = braced ? endOfBracedValue(text, valueStart) : endOfPlainValue(text, valueStart);
        result += QStringView(text).mid(last, valueStart - last);
        // Example: "UID=a;PWD={x;y};" gives "UID=a;PWD=******;"; an empty value, as in "PWD=;",
        // gets no mask.
        if (valueEnd > valueStart)
            result += mask();
        last = i = valueEnd;
        // An empty value leaves i where it was, so one step forward keeps the loop moving.
        if (i == valueStart)
            ++i;
    }
    result += QStringView(text).mid(last);
    return result;
}

} // namespace Tasquel
