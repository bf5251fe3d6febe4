#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Hides from the statement conversion what it must pass through untouched:
// the literal holding just a double quote ('"'), and literals in double quotes
// when the conversion walks the apostrophe literals. Each is replaced by a
// mark made of private-use characters that do not occur in the statement, so
// no text of the caller's can be mistaken for a mark.
class LiteralShield {
public:
    LiteralShield(const QString& statement, QChar quote);

    const QString& shielded() const { return shielded_; }
    QString restore(const QString& text) const;

private:
    QString shieldOtherQuoteLiterals(const QString& text);

    QChar quote_;
    QChar sequenceMark_;
    QChar literalMark_;
    QStringList literals_;
    QString shielded_;
};
