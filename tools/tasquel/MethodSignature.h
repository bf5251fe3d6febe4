#pragma once

#include <QList>
#include <QMetaMethod>
#include <QSet>
#include <QString>

namespace Tasquel::Cli {

// One method of the library as the command line sees it: which parameters
// the positional arguments fill, which take a connection, which start empty,
// and which a caller may leave out.
class MethodSignature {
public:
    enum class Source {
        Text,       // a positional argument
        Connection, // the next --odbc connection
        Object,     // starts as nothing; no argument
    };

    struct Parameter {
        QString name;
        QByteArray typeName; // without the '&'
        QMetaType type;
        bool byReference;
        bool optional;
        Source source;
    };

    // `optional` holds the "Method.parameter" entries a caller may leave out.
    MethodSignature(const QMetaMethod& method, const QSet<QString>& optional);

    QString name() const { return name_; }
    const QMetaMethod& method() const { return method_; }
    const QList<Parameter>& parameters() const { return parameters_; }
    // Invalid for a method that returns nothing.
    QMetaType returnType() const;

    int connectionCount() const;
    // Whether `arguments` positional arguments fill every Source::Text
    // parameter that may not be left out, and no more, and the method takes
    // at least `connections` connections (fewer are fine: the last one given
    // serves the rest, and none leaves them nothing).
    bool accepts(int arguments, int connections) const;

    // "QString GetToken(QString& sTexto, QString& sCar, [bool& bDejarBlancos])"
    QString text() const;
    // "GetToken sTexto sCar [bDejarBlancos]": how the command line calls it.
    QString commandLine() const;

private:
    static Source sourceOf(QMetaType type);
    QList<Parameter> textParameters() const;

    QMetaMethod method_;
    QString name_;
    QList<Parameter> parameters_;
};

} // namespace Tasquel::Cli
