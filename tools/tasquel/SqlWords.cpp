#include "SqlWords.h"

SqlWords::SqlWords(const QString& statement) : text_(statement)
{
}

void SqlWords::skipBlanks()
{
    do {
        while (at_ < text_.size() && text_.at(at_).isSpace())
            ++at_;
    } while (skipComment());
}

bool SqlWords::skipComment()
{
    const QStringView rest = QStringView(text_).mid(at_);
    qsizetype end = -1;
    if (rest.startsWith(u"--") || rest.startsWith(u'#'))
        end = text_.indexOf(u'\n', at_);
    else if (rest.startsWith(u"/*"))
        end = text_.indexOf(QLatin1String("*/"), at_ + 2) + 1;
    else
        return false;
    // A comment left open runs to the end of the text.
    at_ = end <= 0 ? text_.size() : end + 1;
    return true;
}

QString SqlWords::keyword()
{
    skipBlanks();
    const qsizetype start = at_;
    while (at_ < text_.size() && (text_.at(at_).isLetter() || text_.at(at_) == u'_'))
        ++at_;
    return text_.mid(start, at_ - start).toUpper();
}

bool SqlWords::skip(const QString& word)
{
    const qsizetype start = at_;
    if (keyword() == word)
        return true;
    at_ = start;
    return false;
}

QString SqlWords::tableName()
{
    skipBlanks();
    QString name = namePart();
    while (at_ < text_.size() && text_.at(at_) == u'.') {
        ++at_;
        name = namePart();
    }
    return name;
}

QString SqlWords::namePart()
{
    if (at_ < text_.size() && text_.at(at_) == u'`') {
        QString name;
        // Inside backquotes a doubled backquote stands for one.
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_.at(at_) == u'`' && !(at_ + 1 < text_.size() && text_.at(at_ + 1) == u'`')) {
                ++at_;
                break;
            }
            if (text_.at(at_) == u'`')
                ++at_;
            name += text_.at(at_);
        }
        return name;
    }
    const qsizetype start = at_;
    while (at_ < text_.size() && (text_.at(at_).isLetterOrNumber() || text_.at(at_) == u'_' || text_.at(at_) == u'$'))
        ++at_;
    return text_.mid(start, at_ - start);
}

bool SqlWords::atEnd()
{
    skipBlanks();
    while (at_ < text_.size() && text_.at(at_) == u';') {
        ++at_;
        skipBlanks();
    }
    return at_ >= text_.size();
}
