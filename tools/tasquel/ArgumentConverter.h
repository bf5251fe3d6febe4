#pragma once

#include "automation/MetaValue.h"

#include <QString>

namespace Tasquel::Cli {

// Turns an argument written on the command line into a value of the
// parameter's type. Text is taken as it is, flags and numbers must read as
// such, and a variant takes the text unless it is one of the tokens below.
class ArgumentConverter {
public:
    // In a variant argument: "@null" is Null (a database NULL), "@empty" is
    // Empty (a variant never assigned), and "@@..." stands for the text
    // "@..." so that any text can still be passed.
    static inline const QString nullToken = QStringLiteral("@null");
    static inline const QString emptyToken = QStringLiteral("@empty");

    // Whether a parameter of this type can be given as text.
    static bool acceptsText(QMetaType type);

    // Writes `text` converted to the value's type into `value`; throws
    // CommandError naming `parameter` when the text does not convert.
    static void assign(Automation::MetaValue& value, const QString& text, const QString& parameter);

private:
    static bool toBool(const QString& text, const QString& parameter);
    static int toInt(const QString& text, const QString& parameter);
    static QVariant toVariant(const QString& text);
    static void convertGenerically(Automation::MetaValue& value, const QString& text, const QString& parameter);
};

} // namespace Tasquel::Cli
