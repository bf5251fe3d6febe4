// Orvelin: prepares the outside applications (the report engine, the
// spreadsheet application with its workbook), then shows Form1; the
// program ends when Form1 closes, and the spreadsheet application stays
// open for the user.
#include "StartupProcedure.h"
#include "startup/form/Form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Orvelin::StartupProcedure startup(QCoreApplication::applicationDirPath());
    startup.run();

    Orvelin::Form1 form;
    form.show();
    return application.exec();
}
