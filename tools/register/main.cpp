/*
 * Runs the registration command on the process's arguments, using stdout and stderr, and exits
 * with its code.
 */
#include "tools/register/RegisterCommand.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    Automation::RegisterCommand command(out, err);
    // mid(1) drops the program's own name.
    return command.run(application.arguments().mid(1));
}
