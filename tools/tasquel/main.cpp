#include "Tool.h"
#include "WindowChoice.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    const std::unique_ptr<QCoreApplication> application =
        WindowChoice::wanted(words) ? std::make_unique<QApplication>(argc, argv)
                                    : std::make_unique<QCoreApplication>(argc, argv);
    return Tool::run(application->arguments().mid(1));
}
