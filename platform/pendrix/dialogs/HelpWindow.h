#pragma once

#include <QTemporaryDir>
#include <QWidget>

class QHelpEngine;
class QTabWidget;
class QUrl;

namespace Pendrix {

class HelpBrowser;

// A help file on Qt Help, with its contents and index beside the page shown.
// The file is a compressed help file (.qch), which the window registers in a
// collection of its own for as long as it lives, or a help collection (.qhc).
// Topics are found by number through the identifiers of the file's keywords
// (a keyword with id "1001" is topic 1001) and by keyword through the
// keywords' names.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(const QString& helpFile);

    // Whether the file could be opened; a window that could not is not shown.
    bool isOpen() const { return open_; }

    // The contents, starting on the contents topic (the first topic of the
    // file unless another was set).
    void showContents();
    // Makes the topic of the number the one showContents starts on; false
    // when the file has no such topic.
    bool setContentsTopic(std::uint32_t context);
    // The topic of the number; false when the file has no such topic.
    bool showContext(std::uint32_t context);
    // The topic of the keyword, or the index at it when none matches it
    // exactly.
    void showKeyword(const QString& keyword);
    // The index, narrowed to the entries starting with the text.
    void showIndex(const QString& start);
    // How to use this window.
    void showHelpOnHelp();

    // The address of the page shown.
    QUrl currentPage() const;

private:
    bool openFile(const QString& helpFile);
    void showPage(const QUrl& page);
    void showFirstTopic();
    bool showTopic(const QString& identifier);

    QTemporaryDir collectionFolder_;
    QHelpEngine* engine_ = nullptr;
    bool open_ = false;
    QString contentsTopic_;
    bool firstTopicPending_ = false;
    QTabWidget* tabs_ = nullptr;
    HelpBrowser* browser_ = nullptr;
};

} // namespace Pendrix
