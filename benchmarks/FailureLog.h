#pragma once

#include <QStringList>

namespace Tasquel::Bench {

// The failures the library reported during a run, through its error dialog
// or its message box.
class FailureLog {
public:
    void add(const QString& text) { texts_.append(text); }
    void clear() { texts_.clear(); }

    int count() const { return int(texts_.size()); }
    const QStringList& texts() const { return texts_; }

private:
    QStringList texts_;
};

} // namespace Tasquel::Bench
