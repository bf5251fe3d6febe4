// A program outside the project, built against the installed libraries only:
// it takes the headers, links both libraries and calls into each.
#include <pendrix/cdg.h>
#include <tasquel/nkMySQL.h>

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    Tasquel::nkMySQL schema;
    QString text = QStringLiteral("clientes,facturas");
    QString separator = QStringLiteral(",");
    bool keepBlanks = false;
    const QString first = schema.GetToken(text, separator, keepBlanks);
    if (first != QStringLiteral("clientes") || text != QStringLiteral("facturas")) {
        std::fprintf(stderr, "consumer: GetToken gave \"%s\", leaving \"%s\"\n", qPrintable(first), qPrintable(text));
        return 1;
    }

    cdg dialogs;
    dialogs.setDialogTitle(QStringLiteral("Abrir script"));
    if (dialogs.DialogTitle() != QStringLiteral("Abrir script")) {
        std::fputs("consumer: cdg did not keep its DialogTitle\n", stderr);
        return 1;
    }

    std::puts("consumer: ok");
    return 0;
}
