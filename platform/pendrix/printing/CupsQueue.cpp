/*
 * Asks QueueAttributes once, at construction, for the queue's device URI and copy limit, and keeps
 * the URI with any credentials removed.
 */
#include "platform/pendrix/printing/CupsQueue.h"

#include "platform/pendrix/printing/QueueAttributes.h"

namespace Pendrix {

CupsQueue::CupsQueue(const QString& name)
{
    const QueueAttributes queue(name, {QStringLiteral("device-uri"), QStringLiteral("copies-supported")});
    deviceUri_ = withoutCredentials(queue.text("device-uri"));
    maximumCopies_ = queue.rangeUpper("copies-supported");
}

QString CupsQueue::withoutCredentials(const QString& uri)
{
    const qsizetype authority = uri.indexOf(QLatin1String("://"));
    if (authority < 0)
        return uri;
    const qsizetype hostStart = authority + 3;
    qsizetype hostEnd = uri.indexOf(QLatin1Char('/'), hostStart);
    if (hostEnd < 0)
        hostEnd = uri.size();
    const qsizetype at = uri.lastIndexOf(QLatin1Char('@'), hostEnd - 1);
    if (at < hostStart)
        return uri;
    return uri.left(hostStart) + uri.mid(at + 1);
}

} // namespace Pendrix
