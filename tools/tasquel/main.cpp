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
        Tasquel::Cli::WindowChoice::wanted(words) ? std::make_unique<QApplication>(argc, argv)
                                    : std::make_unique<QCoreApplication>(argc, argv);
    // The words as given: a window application would take out those that
    // look like its own options (-style, -reverse, ...).
    return Tasquel::Cli::Tool::run(words);
}
