/*
 * Builds a Qt Help window. The constructor opens the file into a QHelpEngine, sets the engine's
 * contents and index widgets in tabs beside a HelpBrowser, starts filling both models and connects
 * their activations to showPage. HelpService's commands land on the show methods, which find pages
 * by identifier or keyword and make them the browser's source. showContents may ask for the first
 * topic before the contents are read; firstTopicPending_ lets the contentsCreated handler show it
 * later. A window whose file fails to open builds no widgets, so only isOpen may be called on it.
 */
#include "platform/pendrix/dialogs/HelpWindow.h"

#include "platform/pendrix/dialogs/HelpBrowser.h"

#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpFilterEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>

namespace Pendrix {

namespace {

const char* const HelpOnHelp = QT_TRANSLATE_NOOP("Pendrix::HelpWindow",
    "<h2>Using Help</h2>"
    "<p>The <b>Contents</b> tab lists the topics of the help file by chapter; "
    "click a topic to read it.</p>"
    "<p>The <b>Index</b> tab lists the keywords of the help file. Type the "
    "first letters of a keyword to narrow the list, then double-click an "
    "entry or press Enter to read its topic.</p>"
    "<p>Links in a topic lead to other topics. Close the window when you are "
    "done; the program that opened it may also close it.</p>");

} // namespace

HelpWindow::HelpWindow(const QString& helpFile)
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing deletes the window, which is what turns HelpService's QPointer to null.
    setAttribute(Qt::WA_DeleteOnClose);
    if (!openFile(helpFile))
        return;
    open_ = true;
    // completeBaseName keeps everything before the last dot, so "user.guide.qch" gives "user.guide
    // - Help".
    setWindowTitle(tr("%1 - Help").arg(QFileInfo(helpFile).completeBaseName()));
    browser_ = new HelpBrowser(*engine_, this);
    browser_->setObjectName(QStringLiteral("page"));
    tabs_ = new QTabWidget;
    tabs_->addTab(engine_->contentWidget(), tr("Contents"));
    tabs_->addTab(engine_->indexWidget(), tr("Index"));
    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // Extra width goes to the page as the window grows; the tabs keep their size.
    splitter->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(760, 520);

    // The engine fills its contents and index on threads of its own.
    engine_->contentModel()->createContents(engine_->filterEngine()->activeFilter());
    engine_->indexModel()->createIndex(engine_->filterEngine()->activeFilter());

    // If showContents asked for the first topic before the contents were read, it is shown now
    // that they are.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        if (firstTopicPending_)
            showFirstTopic();
    });
    connect(engine_->contentWidget(), &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    connect(engine_->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { showPage(link.url); });
    // A keyword with several topics opens the first of them without asking which one.
    connect(engine_->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links) { showPage(links.constFirst().url); });
}

// A compressed file is registered in a collection made for this window; a
// collection is read as it stands.
bool HelpWindow::openFile(const QString& helpFile)
{
    // A missing path, or one that names a folder, fails before any engine is made.
    if (!QFileInfo(helpFile).isFile())
        return false;
    const bool collection = helpFile.endsWith(QLatin1String(".qhc"), Qt::CaseInsensitive);
    // A .qch needs the temporary folder to hold its collection; without that folder the file
    // cannot be opened.
    if (!collection && !collectionFolder_.isValid())
        return false;
    // The engine is a child of the window and is deleted with it. A .qch gets a fresh help.qhc in
    // the window's temporary folder, which goes with the window.
    engine_ = new QHelpEngine(collection ? helpFile : collectionFolder_.filePath(QStringLiteral("help.qhc")), this);
    // A collection the caller names is not written to; the window's own collection must stay
    // writable so that the .qch can be registered.
    engine_->setReadOnly(collection);
    engine_->setUsesFilterEngine(true);
    if (!engine_->setupData())
        return false;
    if (collection)
        return !engine_->registeredDocumentations().isEmpty();
    return engine_->registerDocumentation(helpFile);
}

void HelpWindow::showContents()
{
    tabs_->setCurrentIndex(0);
    // A contents topic that was set and is found wins; otherwise the file's first topic is shown.
    if (!contentsTopic_.isEmpty() && showTopic(contentsTopic_))
        return;
    // Rows at the top level mean the model is already filled, so the first topic can be shown at
    // once.
    if (engine_->contentModel()->rowCount() > 0)
        return showFirstTopic();
    // The contents are still being read; the first topic follows them.
    firstTopicPending_ = true;
}

void HelpWindow::showFirstTopic()
{
    firstTopicPending_ = false;
    QHelpContentModel* contents = engine_->contentModel();
    // The first top-level row is the file's first chapter or topic; when there is no item, nothing
    // is shown.
    if (QHelpContentItem* first = contents->contentItemAt(contents->index(0, 0)))
        showPage(first->url());
}

bool HelpWindow::setContentsTopic(std::uint32_t context)
{
    // Context 1001 becomes "1001", which must be the id of a keyword in the file.
    const QString identifier = QString::number(context);
    // Checked now, so a number that is not in the file keeps the earlier contents topic and
    // answers false.
    if (engine_->documentsForIdentifier(identifier).isEmpty())
        return false;
    contentsTopic_ = identifier;
    return true;
}

bool HelpWindow::showContext(std::uint32_t context)
{
    return showTopic(QString::number(context));
}

bool HelpWindow::showTopic(const QString& identifier)
{
    const QList<QHelpLink> links = engine_->documentsForIdentifier(identifier);
    if (links.isEmpty())
        return false;
    // When several documents share the identifier, the first one is shown.
    showPage(links.constFirst().url);
    return true;
}

void HelpWindow::showKeyword(const QString& keyword)
{
    const QList<QHelpLink> links = engine_->documentsForKeyword(keyword);
    // With no exact match, the index is opened narrowed to the keyword and the page stays as it
    // was.
    if (links.isEmpty())
        return showIndex(keyword);
    tabs_->setCurrentIndex(1);
    engine_->indexWidget()->filterIndices(keyword);
    showPage(links.constFirst().url);
}

void HelpWindow::showIndex(const QString& start)
{
    tabs_->setCurrentIndex(1);
    engine_->indexWidget()->filterIndices(start);
}

void HelpWindow::showHelpOnHelp()
{
    // tr looks the text up under the same context QT_TRANSLATE_NOOP marked it with; it replaces
    // the page until another page is shown.
    browser_->setHtml(tr(HelpOnHelp));
}

QUrl HelpWindow::currentPage() const
{
    return browser_->source();
}

void HelpWindow::showPage(const QUrl& page)
{
    browser_->setSource(page);
}

} // namespace Pendrix
