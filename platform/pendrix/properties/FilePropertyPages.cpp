/*
 * Builds the two pages of a file's property sheet from a QFileInfo: a general page of labelled
 * facts and a grid of permission boxes the user cannot change. addTo adds them in that order. Each
 * row and box gets an object name so it can be found again. Nothing here changes the file.
 */
#include "platform/pendrix/properties/FilePropertyPages.h"

#include "platform/pendrix/properties/PropertyPage.h"
#include "platform/pendrix/properties/PropertySheet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>

namespace Pendrix {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FilePropertyPages", text);
}

QString typeOf(const QFileInfo& info)
{
    // The type is shown as its description followed by the MIME name in parentheses.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    return QStringLiteral("%1 (%2)").arg(type.comment(), type.name());
}

QString sizeOf(const QFileInfo& info)
{
    const QLocale locale;
    if (info.isDir()) {
        // A folder's size is its count of entries, hidden and system ones included but not . and
        // ..; subfolders are not descended into.
        const qsizetype entries =
            QDir(info.filePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size();
        return tr("%1 entries").arg(locale.toString(entries));
    }
    // Shows a readable size next to the exact byte count, e.g. 2048 gives roughly "2.00 KiB (2,048
    // bytes)" in an English locale.
    return tr("%1 (%2 bytes)").arg(locale.formattedDataSize(info.size()), locale.toString(info.size()));
}

// Some file systems do not keep when a file was made.
QString dateOf(const QDateTime& time)
{
    return time.isValid() ? QLocale().toString(time, QLocale::LongFormat) : tr("unknown");
}

// Who may do what, as the three classes of users and their three rights.
struct Right {
    QFileDevice::Permission permission;
    const char* name;
};
// Rows are owner, group and others; columns are read, write and execute. This matches the grid in
// permissions, and the names become the boxes' object names.
constexpr Right rights[3][3] = {
    {{QFileDevice::ReadOwner, "ownerRead"}, {QFileDevice::WriteOwner, "ownerWrite"}, {QFileDevice::ExeOwner, "ownerExecute"}},
    {{QFileDevice::ReadGroup, "groupRead"}, {QFileDevice::WriteGroup, "groupWrite"}, {QFileDevice::ExeGroup, "groupExecute"}},
    {{QFileDevice::ReadOther, "othersRead"}, {QFileDevice::WriteOther, "othersWrite"}, {QFileDevice::ExeOther, "othersExecute"}},
};

// Shows a right without letting it be changed: the sheet only reports.
QCheckBox* rightBox(const Right& right, QFileDevice::Permissions held, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(right.name));
    box->setChecked(held.testFlag(right.permission));
    // Ignoring the mouse and taking no focus keeps the box unchangeable while it stays enabled, so
    // it is not drawn greyed out.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

void FilePropertyPages::addTo(PropertySheet& sheet, const QFileInfo& info)
{
    sheet.addPage(general(info), tr("General"));
    sheet.addPage(permissions(info), tr("Permissions"));
}

QWidget* FilePropertyPages::general(const QFileInfo& info)
{
    auto* page = new PropertyPage;
    page->addRow(tr("Name:"), info.fileName(), "name");
    page->addRow(tr("Type:"), typeOf(info), "type");
    // Only a link gets a target row; for other files the row is absent rather than empty.
    if (info.isSymLink())
        page->addRow(tr("Link to:"), info.symLinkTarget(), "target");
    // absolutePath is the containing folder, not the file itself.
    page->addRow(tr("Location:"), QDir::toNativeSeparators(info.absolutePath()), "location");
    page->addRow(info.isDir() ? tr("Contains:") : tr("Size:"), sizeOf(info), "size");
    page->addRow(tr("Created:"), dateOf(info.birthTime()), "created");
    page->addRow(tr("Modified:"), dateOf(info.lastModified()), "modified");
    page->addRow(tr("Accessed:"), dateOf(info.lastRead()), "accessed");
    page->addRow(tr("Owner:"), info.owner(), "owner");
    page->addRow(tr("Group:"), info.group(), "group");
    return page;
}

QWidget* FilePropertyPages::permissions(const QFileInfo& info)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The column titles are only marked for translation here and translated when their labels are
    // made.
    const char* const columns[] = {QT_TRANSLATE_NOOP("FilePropertyPages", "Read"),
                                   QT_TRANSLATE_NOOP("FilePropertyPages", "Write"),
                                   QT_TRANSLATE_NOOP("FilePropertyPages", "Execute")};
    const QString users[] = {tr("Owner (%1)").arg(info.owner()), tr("Group (%1)").arg(info.group()), tr("Others")};
    for (int column = 0; column < 3; ++column)
        grid->addWidget(new QLabel(tr(columns[column]), page), 0, column + 1, Qt::AlignCenter);
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(users[row], page), row + 1, 0);
        for (int column = 0; column < 3; ++column)
            grid->addWidget(rightBox(rights[row][column], info.permissions(), page), row + 1, column + 1,
                            Qt::AlignCenter);
    }
    // Stretch below the four rows in use keeps the grid at the top of the page.
    grid->setRowStretch(4, 1);
    return page;
}

} // namespace Pendrix
