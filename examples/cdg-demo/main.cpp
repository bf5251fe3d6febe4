#include "DemoWindow.h"
#include "ScreenshotRun.h"
#include "pendrix/IconFace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPixmap>
#include <QTimer>

// cdg-demo                      try the dialog control by hand
// cdg-demo --screenshots DIR    save a picture of each dialog into DIR and quit
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The about box shows the application's own icon while hIcon is 0.
    app.setWindowIcon(QPixmap::fromImage(Pendrix::IconFace::image()));
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Save a picture of each dialog into <folder> and quit."),
                                         QStringLiteral("folder"));
    options.addOption(screenshots);
    options.process(app);

    DemoWindow window;
    window.show();
    std::unique_ptr<ScreenshotRun> run;
    if (options.isSet(screenshots)) {
        QDir().mkpath(options.value(screenshots));
        run = std::make_unique<ScreenshotRun>(window, options.value(screenshots));
        QTimer::singleShot(500, run.get(), &ScreenshotRun::next);
    }
    return app.exec();
}
