#pragma once

#include "Table.h"

#include <QString>

namespace Tasquel::Bench {

// Writes tables in the script format the structure update reads: a header of
// comment lines, then for each table a blank line, a comment line, and the
// CREATE TABLE statement starting a line of its own and ending with ";" and
// a line break. Lines end with LF; the library reads them as CR LF.
class ScriptBuilder {
public:
    explicit ScriptBuilder(const QString& title);

    void add(const Table& table);

    const QString& text() const { return text_; }
    int tableCount() const { return tableCount_; }
    // The text as the script cutter expects it, every line ended by CR LF.
    QString textWithCrLf() const;

    // Fails with a message naming the file.
    void writeTo(const QString& path) const;

private:
    QString text_;
    int tableCount_ = 0;
};

} // namespace Tasquel::Bench
