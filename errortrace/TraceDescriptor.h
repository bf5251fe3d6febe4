#pragma once

#include <QString>
#include <QVariantList>

namespace Tasquel {

// What the trace shows for one run of a procedure: "owner:name(arguments)",
// the arguments written as they were on entry and with their secrets masked.
// Nearly every run ends without anyone reading it, so the arguments are kept
// as values and the text is written only when it is read.
class TraceDescriptor {
public:
    TraceDescriptor() = default;
    // A descriptor given as finished text.
    explicit TraceDescriptor(const QString& text);
    // Values that are their own text (strings, numbers, dates) are kept;
    // anything else (a connection, a grid) is written at once, because it
    // may change or go away before the text is read.
    TraceDescriptor(const QString& owner, const QString& name, const QVariantList& arguments);

    QString text() const;

private:
    static QVariantList valuesOnEntry(const QVariantList& arguments);

    // The owner, or the whole text of a finished descriptor.
    QString owner_;
    QString name_;
    QVariantList arguments_;
    bool finished_ = true;
};

} // namespace Tasquel
