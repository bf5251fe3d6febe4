/*
 * Accumulates a script as LF-ended text, counting each table added, and writes it to a file as
 * UTF-8 or hands back a CR LF copy.
 */
#include "ScriptBuilder.h"

#include <QFile>
#include <stdexcept>

namespace Tasquel::Bench {

ScriptBuilder::ScriptBuilder(const QString& title)
    : text_(QStringLiteral("-- ") + title + QStringLiteral("\n-- Every CREATE TABLE starts a line of its own, "
                                                            "with a comment line above it.\n"))
{
}

void ScriptBuilder::add(const Table& table)
{
    text_ += QStringLiteral("\n-- ") + table.comment + u'\n' + table.createStatement() + QStringLiteral(";\n");
    ++tableCount_;
}

QString ScriptBuilder::textWithCrLf() const
{
    // Replaces on a copy, so text_ keeps its LF line ends.
    return QString(text_).replace(u'\n', QStringLiteral("\r\n"));
}

void ScriptBuilder::writeTo(const QString& path) const
{
    QFile file(path);
    // Opening or writing fails into the same exception, which carries the path and the file's
    // error string.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text_.toUtf8()) < 0)
        throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace Tasquel::Bench
