#pragma once

#include <QString>
#include <QThread>
#include <atomic>

namespace Pendrix {

// Walks a folder tree off the window's thread and reports each file whose
// name matches the pattern (wildcards, case-insensitive) and, when a text is
// given, whose contents hold that text. cancel() makes the walk stop at the
// next file it looks at.
class FileSearch : public QThread {
    Q_OBJECT

public:
    FileSearch(const QString& folder, const QString& namePattern, const QString& containedText, QObject* parent);
    ~FileSearch() override;

    void cancel() { cancelled_ = true; }

Q_SIGNALS:
    // A matching file, with its absolute path.
    void found(const QString& path);

protected:
    void run() override;

private:
    bool contains(const QString& path) const;

    const QString folder_;
    const QString namePattern_;
    const QByteArray containedText_;
    std::atomic_bool cancelled_{false};
};

} // namespace Pendrix
