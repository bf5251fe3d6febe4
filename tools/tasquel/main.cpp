#include "Tool.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return Tool::run(application.arguments().mid(1));
}
