#pragma once

#include <QObject>
#include <QVariant>
#include <QWidget>

// A class whose members are called by name in the tests: by-reference
// arguments, an argument a caller may leave out, overloads by count, a
// default value, an object parameter and properties.
class SampleMembers : public QObject {
    Q_OBJECT
    Q_CLASSINFO("OptionalArguments", "Cut.bKeepBlanks")
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(bool Ready READ Ready WRITE setReady)
    Q_PROPERTY(int Calls READ Calls)

public:
    // Answers the text before the first separator and leaves the rest in
    // sText; double blanks become one unless bKeepBlanks.
    Q_INVOKABLE QString Cut(QString& sText, const QString& sSeparator, bool& bKeepBlanks)
    {
        ++calls_;
        if (!bKeepBlanks)
            sText.replace(QStringLiteral("  "), QStringLiteral(" "));
        const qsizetype at = sText.indexOf(sSeparator);
        const QString head = at < 0 ? sText : sText.left(at);
        sText = at < 0 ? QString() : sText.mid(at + sSeparator.size());
        bKeepBlanks = true;
        return head;
    }
    Q_INVOKABLE int Add(int a, int b = 10) { return a + b; }
    Q_INVOKABLE int Add(int a, int b, int c) { return a + b + c; }
    Q_INVOKABLE QString NameOf(QWidget* widget) { return widget ? widget->objectName() : QStringLiteral("none"); }
    Q_INVOKABLE void Mark(QVariant& value) { value = value.toString() + QStringLiteral("!"); }

    QString Title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    bool Ready() const { return ready_; }
    void setReady(bool ready) { ready_ = ready; }
    int Calls() const { return calls_; }

private:
    QString title_;
    bool ready_ = false;
    int calls_ = 0;
};
