#include "platform/pendrix/printing/CupsQueue.h"

#include <cups/cups.h>

#include <memory>

namespace Pendrix {

namespace {

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

IppMessage queueAttributes(const QString& name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"device-uri", "copies-supported"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    // cupsDoRequest takes the request over, whatever the outcome.
    return IppMessage(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
}

} // namespace

CupsQueue::CupsQueue(const QString& name)
{
    const IppMessage response = queueAttributes(name);
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
        return;
    if (ipp_attribute_t* uri = ippFindAttribute(response.get(), "device-uri", IPP_TAG_URI))
        deviceUri_ = withoutCredentials(QString::fromUtf8(ippGetString(uri, 0, nullptr)));
    if (ipp_attribute_t* copies = ippFindAttribute(response.get(), "copies-supported", IPP_TAG_RANGE)) {
        int upper = 0;
        ippGetRange(copies, 0, &upper);
        maximumCopies_ = upper;
    }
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
