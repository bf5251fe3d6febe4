#pragma once

#include "tasquel/TasquelExport.h"

#include <QString>
#include <QStringList>

namespace Tasquel {

// What the error dialog shows for one failure: the failing line, the error,
// the procedure's comment, and the trace of active procedures, oldest first.
class TASQUEL_EXPORT ErrorReport {
public:
    // Connection strings in `description` and `comment` are masked.
    ErrorReport(int line, int number, const QString& description, const QString& comment,
                const QStringList& trace);

    // The line number of the failing step; 0 for a step without one.
    int line() const { return line_; }
    // The failure's number: the server's native error code where there is one.
    int number() const { return number_; }
    // The failure's text.
    const QString& description() const { return description_; }
    // The failing procedure's comment on the failure; often empty.
    const QString& comment() const { return comment_; }
    // The descriptors of the active procedures, oldest first; the last is the
    // one whose step failed.
    const QStringList& trace() const { return trace_; }

    // The four lines of the dialog's text box, joined by CR LF.
    QString text() const;

private:
    int line_;
    int number_;
    QString description_;
    QString comment_;
    QStringList trace_;
};

} // namespace Tasquel
