// Shows Form1 and saves a picture of the whole screen once the window
// manager has framed it:  form1_screenshot FILE.png
// Run it on a virtual screen: scripts/with-window-manager.sh.
#include "startup/form/Form1.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: form1_screenshot FILE.png\n");
        return 2;
    }
    Orvelin::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 5000))
        return 1;
    if (!QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }, 5000))
        return 1;
    // Let the animations turn and everything paint.
    QTest::qWait(500);
    return QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
