/*
 * Builds a printer's property pages from one scheduler answer: a General page of queue facts and
 * an Options table of job options. Every value goes through QueueAttributes::text. An attribute
 * the queue does not report therefore shows as empty, as No, or as a skipped table row rather than
 * failing.
 */
#include "platform/pendrix/properties/PrinterPropertyPages.h"

#include "platform/pendrix/printing/CupsQueue.h"
#include "platform/pendrix/printing/QueueAttributes.h"
#include "platform/pendrix/properties/PropertyPage.h"
#include "platform/pendrix/properties/PropertySheet.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace Pendrix {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PrinterPropertyPages", text);
}

QString yesNo(const QString& value)
{
    // Only the exact text true counts as yes, so an absent attribute reads No.
    return value == u"true" ? tr("Yes") : tr("No");
}

QString stateOf(const QueueAttributes& queue)
{
    const QString state = queue.text("printer-state");
    // The three known states get translated words; any other state text, including empty, is shown
    // as the print system wrote it.
    const QString shown = state == u"idle"         ? tr("Idle")
                          : state == u"processing" ? tr("Printing")
                          : state == u"stopped"    ? tr("Stopped")
                                                   : state;
    const QString message = queue.text("printer-state-message");
    // With a message, state stopped and message Paused give "Stopped: Paused".
    return message.isEmpty() ? shown : tr("%1: %2").arg(shown, message);
}

// The job options the sheet lists, by the print system's attribute stem:
// "<stem>-default" is the queue's choice, "<stem>-supported" the choices.
struct Option {
    const char* stem;
    const char* label;
};
// Table rows appear in this order. Labels are marked for translation here and translated when each
// row is made.
constexpr Option jobOptions[] = {
    {"media", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Paper size")},
    {"media-source", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Paper source")},
    {"media-type", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Paper type")},
    {"sides", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Sides")},
    {"printer-resolution", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Resolution")},
    {"print-color-mode", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Colour")},
    {"print-quality", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Quality")},
    {"orientation-requested", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Orientation")},
    {"number-up", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Pages per sheet")},
    {"output-bin", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Output tray")},
    {"finishings", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Finishing")},
    {"copies", QT_TRANSLATE_NOOP("PrinterPropertyPages", "Copies")},
};

QString attribute(const char* stem, const char* suffix)
{
    // For example, media with -default gives media-default.
    return QLatin1String(stem) + QLatin1String(suffix);
}

} // namespace

void PrinterPropertyPages::addTo(PropertySheet& sheet, const QueueAttributes& queue)
{
    sheet.addPage(general(queue), tr("General"));
    sheet.addPage(options(queue), tr("Options"));
}

QWidget* PrinterPropertyPages::general(const QueueAttributes& queue)
{
    auto* page = new PropertyPage;
    page->addRow(tr("Name:"), queue.text("printer-name"), "printerName");
    page->addRow(tr("Location:"), queue.text("printer-location"), "printerLocation");
    page->addRow(tr("Description:"), queue.text("printer-info"), "printerInfo");
    page->addRow(tr("Make and model:"), queue.text("printer-make-and-model"), "printerModel");
    page->addRow(tr("State:"), stateOf(queue), "printerState");
    page->addRow(tr("Accepting jobs:"), yesNo(queue.text("printer-is-accepting-jobs")), "printerAccepting");
    page->addRow(tr("Device URI:"), CupsQueue::withoutCredentials(queue.text("device-uri")), "printerUri");
    page->addRow(tr("Shared:"), yesNo(queue.text("printer-is-shared")), "printerShared");
    return page;
}

// The options the queue reports, each with its default and its choices.
QWidget* PrinterPropertyPages::options(const QueueAttributes& queue)
{
    // The table starts with no rows and three columns; a row is appended for each option the queue
    // reports.
    auto* table = new QTableWidget(0, 3);
    table->setObjectName(QStringLiteral("printerOptions"));
    table->setHorizontalHeaderLabels({tr("Option"), tr("Default"), tr("Choices")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (const Option& option : jobOptions) {
        // The name is encoded to Latin-1 for the char pointer text expects; the temporary lives
        // until text returns.
        const QString chosen = queue.text(attribute(option.stem, "-default").toLatin1().constData());
        const QString choices = queue.text(attribute(option.stem, "-supported").toLatin1().constData());
        // An option is listed when either its default or its choices are present. For example,
        // sides-supported without sides-default still gives a Sides row with an empty default.
        if (chosen.isEmpty() && choices.isEmpty())
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(tr(option.label)));
        table->setItem(row, 1, new QTableWidgetItem(chosen));
        auto* listed = new QTableWidgetItem(choices);
        // The full list is also the tooltip, as the last column may be too narrow to show it all.
        listed->setToolTip(choices);
        table->setItem(row, 2, listed);
    }
    // Sizing happens after all rows are in, so widths fit the widest text while the last column
    // still stretches.
    table->resizeColumnsToContents();
    return table;
}

} // namespace Pendrix
