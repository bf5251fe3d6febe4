#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace Pendrix {

class FileSearch;

// The find-files window: a name pattern, an optional text the files must
// contain and a folder to look under. Found files are listed as the search,
// which runs on a thread of its own, reports them; Stop or closing the
// window ends it. Activating a found file opens it with the desktop's
// application for its type. The window is not modal and deletes itself
// when closed.
class FindFilesWindow : public QWidget {
    Q_OBJECT

public:
    explicit FindFilesWindow(const QString& folder);
    ~FindFilesWindow() override;

    // Starts a search with the fields as they are, ending one that runs.
    void startSearch();
    // Ends the running search, keeping what it found.
    void stopSearch();

private:
    void chooseFolder();
    void addFound(const QString& path);
    void searchEnded();
    void open(QListWidgetItem* item);

    QLineEdit* namePattern_;
    QLineEdit* containedText_;
    QLineEdit* folder_;
    QPushButton* find_;
    QPushButton* stop_;
    QListWidget* results_;
    QLabel* status_;
    QPointer<FileSearch> search_;
};

} // namespace Pendrix
