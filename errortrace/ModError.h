#pragma once

#include "errortrace/TraceDescriptor.h"
#include "tasquel/Answer.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace Tasquel {

// The error module: the thread's current descriptor, last answer and trace of
// active protocol procedures, and the driver that shows a failure. Every
// thread has its own state, which starts empty.
class ModError {
public:
    static QString sProcedimiento();
    static void setProcedimiento(const QString& descriptor);
    static void setProcedimiento(const TraceDescriptor& descriptor);
    static Answer lRespuesta();
    static void setRespuesta(Answer answer);

    // The trace: absent until its first entry, discarded with its last one.
    static bool traceAbsent();
    static int traceCount();
    // Entries are addressed from 1, the oldest.
    static QString traceEntry(int position);
    static QString traceKey(int position);
    static QStringList traceEntries();

    // Adds sProcedimiento at the end of the trace.
    static void EntrarTraza();
    // Removes the newest entry.
    static void SalirTraza();

    // "(" + the text forms of `values` joined by "," + ")". A value without a
    // text form (an object that cannot be written) is left out whole.
    static QString FormatearArgumentos(const QVariantList& values);
    static std::optional<QString> textForm(const QVariant& value);
    // Whether the text form of `value` comes from the value alone (a string,
    // a flag, a number, a date), not from an object it stands for, whose
    // state may change.
    static bool writesItself(const QVariant& value);

    // Shows the failure with the trace and returns the answer: Abort, Retry,
    // Ignore, or None when the dialog itself failed and was abandoned.
    static Answer MostrarError(int number, const QString& description, const QString& comment, int line);
};

} // namespace Tasquel
