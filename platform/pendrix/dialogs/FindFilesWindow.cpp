/*
 * Builds the find-files window and drives one FileSearch thread at a time. Find or Return in the
 * name field starts a search, found paths are appended with native separators, and Stop only sets
 * the search's cancel flag. A finished thread deletes itself, after which the QPointer search_
 * reads as null.
 */
#include "platform/pendrix/dialogs/FindFilesWindow.h"

#include "platform/pendrix/dialogs/FileSearch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Pendrix {

FindFilesWindow::FindFilesWindow(const QString& folder)
    : namePattern_(new QLineEdit(QStringLiteral("*"))), containedText_(new QLineEdit), folder_(new QLineEdit(folder)),
      find_(new QPushButton(tr("&Find"))), stop_(new QPushButton(tr("&Stop"))), results_(new QListWidget),
      status_(new QLabel)
{
    setObjectName(QStringLiteral("FindFilesWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Find Files"));
    namePattern_->setObjectName(QStringLiteral("namePattern"));
    containedText_->setObjectName(QStringLiteral("containedText"));
    folder_->setObjectName(QStringLiteral("folder"));
    results_->setObjectName(QStringLiteral("results"));
    find_->setObjectName(QStringLiteral("find"));
    stop_->setObjectName(QStringLiteral("stop"));
    // Stop stays disabled until a search starts; startSearch and searchEnded swap the two buttons.
    stop_->setEnabled(false);

    auto* browse = new QPushButton(tr("&Browse..."));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Named:"), namePattern_);
    fields->addRow(tr("&Containing text:"), containedText_);
    auto* lookIn = new QLabel(tr("&Look in:"));
    lookIn->setBuddy(folder_);
    fields->addRow(lookIn, folderRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(find_);
    buttons->addWidget(stop_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(results_, 1);
    layout->addWidget(status_);

    connect(browse, &QPushButton::clicked, this, &FindFilesWindow::chooseFolder);
    connect(find_, &QPushButton::clicked, this, &FindFilesWindow::startSearch);
    connect(stop_, &QPushButton::clicked, this, &FindFilesWindow::stopSearch);
    connect(namePattern_, &QLineEdit::returnPressed, this, &FindFilesWindow::startSearch);
    connect(results_, &QListWidget::itemActivated, this, &FindFilesWindow::open);
    resize(520, 400);
}

// The search thread is a child of the window: its destructor stops it and
// waits before the window's parts go.
FindFilesWindow::~FindFilesWindow()
{
    stopSearch();
}

void FindFilesWindow::startSearch()
{
    // An earlier search is only told to stop, not awaited; it runs on until its loop sees the
    // flag, while search_ already points at the new thread.
    stopSearch();
    results_->clear();
    status_->setText(tr("Searching..."));
    find_->setEnabled(false);
    stop_->setEnabled(true);
    // With the window as parent, closing the window deletes a thread still running; deleteLater
    // removes one that has finished.
    search_ = new FileSearch(folder_->text(), namePattern_->text(), containedText_->text(), this);
    // found is emitted on the search thread, so addFound runs queued on the window's thread, where
    // the FileSearch object was created.
    connect(search_, &FileSearch::found, this, &FindFilesWindow::addFound);
    connect(search_, &QThread::finished, this, &FindFilesWindow::searchEnded);
    connect(search_, &QThread::finished, search_, &QObject::deleteLater);
    search_->start();
}

void FindFilesWindow::stopSearch()
{
    // With no search, or one already deleted, the QPointer is null and nothing happens.
    if (search_)
        search_->cancel();
}

void FindFilesWindow::chooseFolder()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Look in"), folder_->text(),
                                                             QFileDialog::DontUseNativeDialog);
    // An empty result means the chooser was cancelled, so the field keeps its text.
    if (!chosen.isEmpty())
        folder_->setText(QDir::toNativeSeparators(chosen));
}

void FindFilesWindow::addFound(const QString& path)
{
    results_->addItem(QDir::toNativeSeparators(path));
}

void FindFilesWindow::searchEnded()
{
    // A search that was stopped may end after the next one started.
    if (search_ && search_->isRunning())
        return;
    find_->setEnabled(true);
    stop_->setEnabled(false);
    // results_->count() fills %n, so three results read "3 file(s) found." unless a translation
    // gives plural forms.
    status_->setText(tr("%n file(s) found.", nullptr, results_->count()));
}

void FindFilesWindow::open(QListWidgetItem* item)
{
    // The list holds native separators, which are converted back before the file URL is built.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(item->text())));
}

} // namespace Pendrix
