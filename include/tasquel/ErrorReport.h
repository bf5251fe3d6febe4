#pragma once

#include "tasquel/TasquelExport.h"

#include <QString>
#include <QStringList>

namespace Tasquel {

// What the error dialog shows for one failure: the failing line, the error,
// the procedure's comment, and the trace of active procedures, oldest first.
class TASQUEL_EXPORT ErrorReport {
public:
    ErrorReport(int line, int number, const QString& description, const QString& comment,
                const QStringList& trace);

    int line() const { return line_; }
    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& comment() const { return comment_; }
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
