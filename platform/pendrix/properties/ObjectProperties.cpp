/*
 * Picks a property sheet by object type and name, fills it with the matching pages and runs it
 * modally. A printer name leads to the printer pages, a path to the file pages and an empty path
 * to the system pages. A missing object gets a warning box and 0; any other type gets 0 with no
 * box.
 */
#include "platform/pendrix/properties/ObjectProperties.h"

#include "pendrix/DialogPlatform.h"
#include "platform/pendrix/printing/QueueAttributes.h"
#include "platform/pendrix/properties/FilePropertyPages.h"
#include "platform/pendrix/properties/PrinterPropertyPages.h"
#include "platform/pendrix/properties/PropertySheet.h"
#include "platform/pendrix/properties/SystemPropertyPages.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace Pendrix {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ObjectProperties", text);
}

std::int32_t notThere(QWidget* owner, const QString& text)
{
    QMessageBox::warning(owner, tr("Properties"), text);
    return 0;
}

std::int32_t shown(PropertySheet& sheet, const QString& page)
{
    sheet.openPage(page);
    sheet.exec();
    // Returns 1 however the dialog was closed; the result of exec is not used.
    return 1;
}

} // namespace

std::int32_t ObjectProperties::show(QWidget* owner, std::uint32_t type, const QString& name, const QString& page)
{
    if (type == SHOP_PRINTERNAME)
        return showPrinter(owner, name, page);
    if (type != SHOP_FILEPATH)
        return 0;
    return name.isEmpty() ? showSystem(owner, page) : showFile(owner, name, page);
}

std::int32_t ObjectProperties::showFile(QWidget* owner, const QString& path, const QString& page)
{
    const QFileInfo info(path);
    // A link whose target is gone still has properties of its own.
    if (!info.exists() && !info.isSymLink())
        return notThere(owner, tr("\"%1\" cannot be found.").arg(path));
    // A path such as / has no file name, so the whole path titles the sheet.
    PropertySheet sheet(tr("%1 Properties").arg(info.fileName().isEmpty() ? path : info.fileName()), owner);
    FilePropertyPages::addTo(sheet, info);
    return shown(sheet, page);
}

std::int32_t ObjectProperties::showPrinter(QWidget* owner, const QString& printer, const QString& page)
{
    // device-uri is named alongside all, as the General page shows it.
    const QueueAttributes queue(printer, {QStringLiteral("all"), QStringLiteral("device-uri")});
    // An unknown queue and an unreachable scheduler both leave found() false and get the same
    // message.
    if (printer.isEmpty() || !queue.found())
        return notThere(owner, tr("The printer \"%1\" is not known to the print system.").arg(printer));
    PropertySheet sheet(tr("%1 Properties").arg(printer), owner);
    PrinterPropertyPages::addTo(sheet, queue);
    return shown(sheet, page);
}

std::int32_t ObjectProperties::showSystem(QWidget* owner, const QString& page)
{
    PropertySheet sheet(tr("System Properties"), owner);
    SystemPropertyPages::addTo(sheet);
    return shown(sheet, page);
}

} // namespace Pendrix
