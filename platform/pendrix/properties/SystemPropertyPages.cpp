/*
 * Builds the three pages of the system property sheet, each a PropertyPage of label, value and
 * object-name rows filled from MachineFacts, Qt and QSysInfo. addTo makes every page afresh and
 * hands it to the sheet under its translated title. A fact passed through orUnknown that comes
 * back empty reads "unknown" rather than leaving a blank value.
 */
#include "platform/pendrix/properties/SystemPropertyPages.h"

#include "platform/pendrix/properties/MachineFacts.h"
#include "platform/pendrix/properties/PropertyPage.h"
#include "platform/pendrix/properties/PropertySheet.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>

namespace Pendrix {

namespace {

// Translates in the "SystemPropertyPages" context, so row labels and page titles share one
// context.
QString tr(const char* text)
{
    return QCoreApplication::translate("SystemPropertyPages", text);
}

QString orUnknown(const QString& value)
{
    return value.isEmpty() ? tr("unknown") : value;
}

QString memory()
{
    const qint64 kilobytes = MachineFacts::memoryKilobytes();
    // MachineFacts reports kilobytes and the locale formats bytes: 8388608 KB becomes 8589934592
    // bytes, shown as "8.00 GiB". Zero or a negative count reads "unknown".
    return kilobytes > 0 ? QLocale().formattedDataSize(kilobytes * 1024) : tr("unknown");
}

} // namespace

void SystemPropertyPages::addTo(PropertySheet& sheet)
{
    sheet.addPage(general(), tr("General"));
    sheet.addPage(hardware(), tr("Hardware"));
    sheet.addPage(computerName(), tr("Computer Name"));
}

QWidget* SystemPropertyPages::general()
{
    auto* page = new PropertyPage;
    page->addRow(tr("System:"), orUnknown(MachineFacts::operatingSystem()), "operatingSystem");
    page->addRow(tr("Kernel:"), orUnknown(MachineFacts::kernel()), "kernel");
    page->addRow(tr("Qt:"), QLatin1String(qVersion()), "qtVersion");
    page->addRow(tr("Processor:"), orUnknown(MachineFacts::processorModel()), "processor");
    page->addRow(tr("Memory:"), memory(), "memory");
    return page;
}

QWidget* SystemPropertyPages::hardware()
{
    auto* page = new PropertyPage;
    // The object names differ from the General page's ("hardwareProcessor", not "processor"), so
    // each row has a name of its own.
    page->addRow(tr("Processor:"), orUnknown(MachineFacts::processorModel()), "hardwareProcessor");
    page->addRow(tr("Processors:"), QLocale().toString(MachineFacts::processorCount()), "processorCount");
    page->addRow(tr("Architecture:"), QSysInfo::currentCpuArchitecture(), "architecture");
    page->addRow(tr("Memory:"), memory(), "hardwareMemory");
    return page;
}

QWidget* SystemPropertyPages::computerName()
{
    auto* page = new PropertyPage;
    // The host name is shown as given, without the "unknown" fallback.
    page->addRow(tr("Computer name:"), MachineFacts::hostName(), "hostName");
    return page;
}

} // namespace Pendrix
