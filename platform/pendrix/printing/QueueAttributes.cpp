/*
 * Asks the local scheduler over IPP for one queue's attributes once, at construction, and keeps
 * the response. text and rangeUpper read from that response. A failed or error answer keeps no
 * response, so every later read yields empty or nullopt.
 */
#include "platform/pendrix/printing/QueueAttributes.h"

#include <cups/cups.h>

#include <vector>

namespace Pendrix {

void QueueAttributes::IppDeleter::operator()(ipp_t* ipp) const
{
    ippDelete(ipp);
}

QueueAttributes::QueueAttributes(const QString& queue, const QStringList& wanted)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    // The Latin-1 byte arrays are kept in their own vector so the pointers taken from them stay
    // valid through ippAddStrings.
    std::vector<QByteArray> names;
    for (const QString& name : wanted)
        names.push_back(name.toLatin1());
    std::vector<const char*> pointers;
    for (const QByteArray& name : names)
        pointers.push_back(name.constData());
    if (!pointers.empty())
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(pointers.size()),
                      nullptr, pointers.data());
    // cupsDoRequest takes the request over, whatever the outcome.
    response_.reset(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    // Status codes up to successful-ok-conflicting-attributes count as success. Anything above is
    // an error and drops the response, so found() reports false.
    if (response_ && ippGetStatusCode(response_.get()) > IPP_STATUS_OK_CONFLICTING)
        response_.reset();
}

QueueAttributes::~QueueAttributes() = default;
QueueAttributes::QueueAttributes(QueueAttributes&&) noexcept = default;
QueueAttributes& QueueAttributes::operator=(QueueAttributes&&) noexcept = default;

QString QueueAttributes::text(const char* name) const
{
    if (!response_)
        return {};
    ipp_attribute_t* attribute = ippFindAttribute(response_.get(), name, IPP_TAG_ZERO);
    if (!attribute)
        return {};
    // The first call only measures the text; one more byte is added for the terminating NUL.
    const size_t size = ippAttributeString(attribute, nullptr, 0) + 1;
    QByteArray buffer(qsizetype(size), '\0');
    ippAttributeString(attribute, buffer.data(), size);
    return QString::fromUtf8(buffer.constData());
}

std::optional<int> QueueAttributes::rangeUpper(const char* name) const
{
    ipp_attribute_t* attribute = response_ ? ippFindAttribute(response_.get(), name, IPP_TAG_RANGE) : nullptr;
    if (!attribute)
        return std::nullopt;
    int upper = 0;
    ippGetRange(attribute, 0, &upper);
    return upper;
}

} // namespace Pendrix
