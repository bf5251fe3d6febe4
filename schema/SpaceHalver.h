#pragma once

#include <QString>
#include <QStringView>

namespace Tasquel {

// Halves the runs of spaces in chosen stretches of a text as a number of
// passes of replacing "  " by " " would, in one reading of the text: a pass
// makes a run of n spaces one of (n + 1) / 2 and leaves a single space
// alone, so each run is worked out by itself.
class SpaceHalver {
public:
    // `text` must outlive the halver.
    SpaceHalver(QStringView text, int passes);

    // Halves the runs of spaces in the text's characters [from, to); the
    // stretches are given in the order of the text.
    void halveRunsIn(qsizetype from, qsizetype to);

    // The text with the runs halved, once all stretches are given.
    QString take();

private:
    qsizetype halvedLength(qsizetype spaces) const;
    void replaceRun(qsizetype from, qsizetype to);

    QStringView text_;
    int passes_;
    QString result_;
    // Where the text not yet copied to result_ begins.
    qsizetype copiedTo_ = 0;
};

} // namespace Tasquel
