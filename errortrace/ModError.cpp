#include "errortrace/ModError.h"

#include "tasquel/ErrorPresenter.h"
#include "tasquel/ErrorReport.h"
#include "errortrace/MessageBoxPresenter.h"
#include "platform/tasquel/dynamic/DynamicObject.h"
#include "tasquel/Failure.h"
#include "tasquel/MessageBoxService.h"
#include "tasquel/ConnectionString.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>

namespace Tasquel {

namespace {

struct ThreadState {
    TraceDescriptor procedimiento;
    Answer respuesta = Answer::None;
    // The entries are kept between runs, so that their storage is too; the
    // trace is absent while `present` is false.
    QList<TraceDescriptor> traza;
    bool present = false;
};

ThreadState& state()
{
    thread_local ThreadState s;
    return s;
}

std::optional<QString> objectText(const QVariant& value)
{
    // An object with a default value (a grid: its current cell) writes that.
    if (value.metaType().flags() & QMetaType::PointerToQObject) {
        const std::optional<QVariant> fallback = DynamicObject::defaultValue(value.value<QObject*>());
        if (!fallback)
            return std::nullopt;
        return ModError::textForm(*fallback);
    }
    QString text;
    if (QMetaType::canConvert(value.metaType(), QMetaType::fromType<QString>())
        && QMetaType::convert(value.metaType(), value.constData(), QMetaType::fromType<QString>(), &text))
        return text;
    return std::nullopt;
}

// The last resort when the dialog cannot be shown: the platform's own box.
// Anything but Retry abandons the dialog, which the caller takes as Abort.
bool retryAfterDialogFailure(const QString& description)
{
    return MessageBoxPresenter::ask(description) == Answer::Retry;
}

} // namespace

QString ModError::sProcedimiento()
{
    return state().procedimiento.text();
}

void ModError::setProcedimiento(const QString& descriptor)
{
    state().procedimiento = TraceDescriptor(descriptor);
}

void ModError::setProcedimiento(const TraceDescriptor& descriptor)
{
    state().procedimiento = descriptor;
}

Answer ModError::lRespuesta()
{
    return state().respuesta;
}

void ModError::setRespuesta(Answer answer)
{
    state().respuesta = answer;
}

bool ModError::traceAbsent()
{
    return !state().present;
}

int ModError::traceCount()
{
    return int(state().traza.size());
}

QString ModError::traceEntry(int position)
{
    const auto& traza = state().traza;
    if (position < 1 || position > traza.size())
        return QString();
    return traza.at(position - 1).text();
}

QString ModError::traceKey(int position)
{
    // Entries come and go at the end only, so an entry's key, given from the
    // trace's size when it was added, is always that of its position.
    if (position < 1 || position > traceCount())
        return QString();
    return QStringLiteral("Key%1").arg(position);
}

QStringList ModError::traceEntries()
{
    QStringList entries;
    for (int i = 1; i <= traceCount(); ++i)
        entries.append(traceEntry(i));
    return entries;
}

void ModError::EntrarTraza()
{
    ThreadState& s = state();
    s.present = true;
    s.traza.append(s.procedimiento);
}

void ModError::SalirTraza()
{
    ThreadState& s = state();
    if (!s.traza.isEmpty())
        s.traza.removeLast();
    if (s.traza.isEmpty())
        s.present = false;
}

bool ModError::writesItself(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

std::optional<QString> ModError::textForm(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // Objects that know a text of their own (a connection writes its
    // connection string) give it; any other object has none.
    if (!writesItself(value))
        return objectText(value);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODate);
    default:
        // Texts and whole numbers.
        return value.toString();
    }
}

QString ModError::FormatearArgumentos(const QVariantList& values)
{
    QString list = QStringLiteral("(");
    for (const QVariant& value : values) {
        const std::optional<QString> text = textForm(value);
        if (!text)
            continue;
        if (list != QLatin1String("("))
            list += u',';
        // Connection strings travel as arguments; their secrets must not.
        list += ConnectionString::masked(*text);
    }
    return list + u')';
}

Answer ModError::MostrarError(int number, const QString& description, const QString& comment, int line)
{
    // Taken first, so that a failure of the dialog itself cannot change them.
    const ErrorReport report(line, number, description, comment, traceEntries());
    for (;;) {
        try {
            return ErrorPresenter::current().present(report);
        } catch (const Failure& failure) {
            if (!retryAfterDialogFailure(failure.description()))
                return Answer::None;
        } catch (const std::exception& failure) {
            if (!retryAfterDialogFailure(QString::fromLocal8Bit(failure.what())))
                return Answer::None;
        }
    }
}

} // namespace Tasquel
