/*
 * Turns the update FILEs into paths that can be read. Each "-" is swapped, in place, for the name
 * of a temporary file holding all of standard input, which stays alive as long as this object. Any
 * other FILE passes through unchanged.
 */
#include "ScriptInput.h"

#include "CommandError.h"

#include <QFile>

namespace Tasquel::Cli {

ScriptInput::ScriptInput(const QStringList& files)
{
    for (const QString& file : files)
        paths_.append(file == standardInput ? keepStandardInput() : file);
}

QString ScriptInput::keepStandardInput()
{
    // Standard input can be drained only once, so a second "-" is refused.
    if (standardInput_)
        throw CommandError(QStringLiteral("- (standard input) given twice"));
    standardInput_ = std::make_unique<QTemporaryFile>();
    // QTemporaryFile creates the file for its owner only (0600).
    QFile in;
    if (!standardInput_->open() || !in.open(stdin, QIODevice::ReadOnly)
        || standardInput_->write(in.readAll()) < 0 || !standardInput_->flush())
        throw CommandError(QStringLiteral("cannot keep the script from standard input: ")
                           + standardInput_->errorString());
    return standardInput_->fileName();
}

} // namespace Tasquel::Cli
