/*
 * nkMySQL's text routines: splitting a token off a text, removing spaces, making a quoted SQL
 * literal from a value, and reading a key from a connection string. The helpers at the top convert
 * Qt sizes to the 1-based, 32-bit positions these routines use, unwrap Field values and choose a
 * value's display text.
 */
#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "tasquel/Field.h"
#include "tasquel/Failure.h"
#include "tasquel/MessageBoxService.h"
#include "tasquel/ConnectionString.h"
#include "tasquel/nkMySQL.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <limits>

namespace Tasquel {

namespace {

// Text positions are 32-bit, as the interface's longs are.
qint32 position32(qsizetype position)
{
    if (position > std::numeric_limits<qint32>::max())
        throw Failure::overflow();
    return qint32(position);
}

// `text` from the 1-based position `start` on; positions below 1 are invalid.
QString fromPosition(const QString& text, qint32 start)
{
    if (start < 1)
        throw Failure::invalidArgument();
    return text.mid(start - 1);
}

QVariant valueOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Field>())
        return value.value<Field>().Value();
    return value;
}

bool isNull(const QVariant& value)
{
    // An invalid QVariant does not count as null; only a valid value that reports null does.
    return value.isValid() && value.isNull();
}

// The text a value shows a user: numbers and dates in the user's regional
// format, flags as words.
QString displayText(const QVariant& value)
{
    const QLocale locale;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // Uses 15 significant digits in 'g' form, so 0.1 shows as "0.1" with the locale's decimal
        // separator.
        return locale.toString(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return locale.toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return locale.toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

} // namespace

// Returns the text before the first sCar and leaves sTexto holding what follows the separator.
// With "a,b,c" and ",", the result is "a" and sTexto becomes "b,c". With no separator, the whole
// text is returned and sTexto is emptied.
QString nkMySQL::GetToken(QString& sTexto, QString& sCar, bool& bDejarBlancos)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("GetToken"), {sTexto});
    QString result;
    return p.run(result, [&] {
        p.step(0, [&] {
            // A single replace pass halves runs of spaces rather than collapsing them, so four
            // spaces become two.
            if (!bDejarBlancos)
                sTexto.replace(QStringLiteral("  "), QStringLiteral(" "));
        });
        qint32 position = 0;
        p.step(0, [&] {
            // An empty text holds nothing, not even an empty separator.
            position = sTexto.isEmpty() ? 0 : position32(sTexto.indexOf(sCar) + 1);
        });
        if (p.test(0, [&] { return position == 0; })) {
            p.step(0, [&] { result = sTexto; });
            p.step(0, [&] { sTexto.clear(); });
        } else {
            p.step(0, [&] { result = sTexto.left(position - 1); });
            p.step(0, [&] { sTexto = fromPosition(sTexto, position + 1); });
            // The previous step dropped the separator's first character, and this one drops its
            // remaining sCar.size() - 1 characters.
            p.step(0, [&] { sTexto = fromPosition(sTexto, position32(sCar.size())); });
        }
    });
}

QString nkMySQL::SinEspacios(QString& sDato)
{
    return QString(sDato).remove(u' ');
}

QString nkMySQL::Texto(QVariant& sDato)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("Texto"), {sDato});
    QString result;
    return p.run(result, [&] {
        p.step(0, [&] {
            if (isNull(valueOf(sDato)))
                sDato = QString(u""_qs);
        });
        QString text;
        p.step(0, [&] { text = displayText(valueOf(sDato)); });
        p.step(0, [&] {
            // The literal must read back as the same text on a server that
            // treats the backslash as an escape character.
            QString body = QString(text).replace(u"\\"_qs, u"\\\\"_qs);
            // Double quotes are used to avoid apostrophes, and only text holding both kinds
            // doubles its apostrophes. For example, it's becomes "it's".
            if (!text.contains(u'\''))
                result = u'\'' + body + u'\'';
            else if (!text.contains(u'"'))
                result = u'"' + body + u'"';
            else
                result = u'\'' + body.replace(u"'"_qs, u"''"_qs) + u'\'';
        });
    });
}

QString nkMySQL::GetODBC(QString& sDato, QString& sODBCDato)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("GetODBC"), {sDato});
    QString value;
    return p.run(value, [&] {
        std::optional<QString> found;
        p.step(0, [&] { found = ConnectionString::value(sODBCDato, sDato); });
        // The message shows the connection string masked, and the value is left empty.
        if (p.test(0, [&] { return !found.has_value(); })) {
            p.step(0, [&] {
                MessageBoxService::current().show(
                    sDato + QStringLiteral(", no se encontro en ") + ConnectionString::masked(sODBCDato),
                    MessageBoxService::OkOnly, QString());
                value.clear();
            });
        } else {
            p.step(0, [&] { value = *found; });
        }
        p.step(0, [&] {
            // A braced DRIVER value loses its first and last characters, so {X} gives X.
            if (sDato == QLatin1String("DRIVER") && value.startsWith(u'{'))
                value = value.mid(1, value.size() - 2);
        });
    });
}

} // namespace Tasquel
