/*
 * assign picks a conversion by the value's exact type (QString, bool, int, QVariant) and otherwise
 * uses Qt's registered conversion from QString, which acceptsText checks beforehand; every failure
 * throws CommandError naming the parameter, the text and the form expected.
 */
#include "ArgumentConverter.h"

#include "CommandError.h"

#include <QStringList>

namespace Tasquel::Cli {

namespace {

const QMetaType textType = QMetaType::fromType<QString>();

// Whole-string and case-insensitive: "YES" matches, " yes" does not.
bool isAnyOf(const QString& text, const QStringList& words)
{
    for (const QString& word : words) {
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

CommandError notConvertible(const QString& parameter, const QString& text, const QString& expected)
{
    return CommandError(QStringLiteral("%1: '%2' is not %3").arg(parameter, text, expected));
}

} // namespace

bool ArgumentConverter::acceptsText(QMetaType type)
{
    // The same four types assign handles itself, plus any type Qt can convert a QString into.
    return type == textType || type == QMetaType::fromType<bool>() || type == QMetaType::fromType<int>()
           || type == QMetaType::fromType<QVariant>() || QMetaType::canConvert(textType, type);
}

void ArgumentConverter::assign(Automation::MetaValue& value, const QString& text, const QString& parameter)
{
    const QMetaType type = value.type();
    if (type == textType)
        value.as<QString>() = text;
    else if (type == QMetaType::fromType<bool>())
        value.as<bool>() = toBool(text, parameter);
    else if (type == QMetaType::fromType<int>())
        value.as<int>() = toInt(text, parameter);
    else if (type == QMetaType::fromType<QVariant>())
        value.as<QVariant>() = toVariant(text);
    else
        convertGenerically(value, text, parameter);
}

bool ArgumentConverter::toBool(const QString& text, const QString& parameter)
{
    // -1 is how the library's callers have always written True.
    if (isAnyOf(text, {QStringLiteral("true"), QStringLiteral("yes"), QStringLiteral("-1"), QStringLiteral("1")}))
        return true;
    if (isAnyOf(text, {QStringLiteral("false"), QStringLiteral("no"), QStringLiteral("0")}))
        return false;
    throw notConvertible(parameter, text, QStringLiteral("a flag (true, false, yes, no, -1, 1 or 0)"));
}

int ArgumentConverter::toInt(const QString& text, const QString& parameter)
{
    bool ok = false;
    // Spaces are trimmed and only decimal is read: " 42 " gives 42, while "0x10" or "2147483648"
    // (past int's range) leaves ok false and throws.
    const int number = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw notConvertible(parameter, text, QStringLiteral("a whole number between -2147483648 and 2147483647"));
    return number;
}

QVariant ArgumentConverter::toVariant(const QString& text)
{
    // The tokens match case-sensitively: "@NULL" stays text. "@null" gives a null variant typed
    // QString, unlike the invalid variant "@empty" gives.
    if (text == nullToken)
        return QVariant(textType);
    if (text == emptyToken)
        return QVariant();
    // One @ is stripped, so "@@null" passes the text "@null"; "@x" passes unchanged.
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

void ArgumentConverter::convertGenerically(Automation::MetaValue& value, const QString& text, const QString& parameter)
{
    // Qt writes the result straight into the value's storage; false means no conversion exists or
    // this text did not convert.
    if (!QMetaType::convert(textType, &text, value.type(), value.data()))
        throw notConvertible(parameter, text, QStringLiteral("a value of type ") + QLatin1String(value.type().name()));
}

} // namespace Tasquel::Cli
