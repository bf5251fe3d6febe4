#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Tasquel::Cli {

// What a structure command did, for --format=json: the tables it went
// through and which of them it created or altered (or, in a dry run, would
// have), and the failures the user was told of.
class RunSummary {
public:
    // A table the run works on, changed or not.
    void tableSeen(const QString& table);
    // A statement that creates or alters a table (see DryRunFilter), sent or
    // held back.
    void change(const QString& statement);
    void failure(int number, const QString& text);

    struct Counts {
        int sent = 0;
        int changes = 0;
        int heldBack = 0;
        int exitStatus = 0;
    };
    QJsonObject json(const QString& command, const Counts& counts) const;

private:
    QStringList seen_;
    QSet<QString> created_;
    QSet<QString> altered_;
    QList<std::pair<int, QString>> failures_;
};

} // namespace Tasquel::Cli
