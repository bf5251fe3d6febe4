#pragma once

#include <QStringList>
#include <QTemporaryFile>
#include <memory>

namespace Tasquel::Cli {

// The FILEs of update as paths the library can read: "-" stands for
// standard input, which is written to a temporary file that only its owner
// may read, removed when this ends.
class ScriptInput {
public:
    // The FILE that stands for standard input.
    static inline const QString standardInput = QStringLiteral("-");

    // Throws CommandError when "-" is given twice or standard input cannot
    // be kept.
    explicit ScriptInput(const QStringList& files);

    const QStringList& paths() const { return paths_; }

private:
    QString keepStandardInput();

    QStringList paths_;
    std::unique_ptr<QTemporaryFile> standardInput_;
};

} // namespace Tasquel::Cli
