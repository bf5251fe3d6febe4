#include "ScreenshotRun.h"

#include "DemoWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

ScreenshotRun::ScreenshotRun(DemoWindow& window, QString folder) : window_(window), folder_(std::move(folder))
{
    shots_ = {
        {"ShowOpen", QStringLiteral("open.png"), nullptr},
        {"ShowSave", QStringLiteral("save.png"), nullptr},
        {"ShowColor", QStringLiteral("color.png"), nullptr},
        {"ShowColor", QStringLiteral("color-full.png"),
         [](QWidget& dialog) {
             if (auto* define = dialog.findChild<QPushButton*>(QStringLiteral("defineCustomColors")))
                 define->click();
         }},
        {"ShowFont", QStringLiteral("font.png"),
         [](QWidget& dialog) {
             if (auto* size = dialog.findChild<QLineEdit*>(QStringLiteral("fontSizeEdit")))
                 size->setText(QStringLiteral("10.5"));
         }},
        {"ShowPrinter", QStringLiteral("print.png"),
         [](QWidget& dialog) {
             // Copies and two-sided printing are behind Qt's options button.
             for (auto* button : dialog.findChildren<QPushButton*>())
                 if (button->text().remove(u'&').startsWith(u"Options"))
                     button->click();
         }},
        {"ShowIcon", QStringLiteral("icon.png"),
         [](QWidget& dialog) {
             // A picture every set-up machine has (openbox's).
             if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("iconFileEdit"))) {
                 file->setText(QStringLiteral("/usr/share/pixmaps/openbox.png"));
                 Q_EMIT file->editingFinished();
             }
         }},
        {"ShowAbout", QStringLiteral("about.png"), nullptr},
        {"ShowFolder", QStringLiteral("folder.png"), nullptr},
        {"ShowHelp", QStringLiteral("help.png"), nullptr, "HelpWindow"},
        {"ShowFindFiles", QStringLiteral("find-files.png"),
         [](QWidget& window) {
             window.findChild<QLineEdit*>(QStringLiteral("namePattern"))->setText(QStringLiteral("*.qch"));
             window.findChild<QLineEdit*>(QStringLiteral("folder"))
                 ->setText(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
             window.findChild<QPushButton*>(QStringLiteral("find"))->click();
         },
         "FindFilesWindow"},
        // The demo's flags choose the system's sheet.
        {"ShowObjectProp", QStringLiteral("properties.png"), nullptr},
        {"ShowFormat", QStringLiteral("format.png"), nullptr},
        {"ShowRestart", QStringLiteral("restart.png"), nullptr},
        {"ShowShutDown", QStringLiteral("shutdown.png"), nullptr},
        {"ShowRun", QStringLiteral("run.png"),
         [](QWidget& dialog) {
             if (auto* command = dialog.findChild<QComboBox*>(QStringLiteral("runCommand")))
                 command->setEditText(QStringLiteral("https://example.com/"));
         }},
    };
}

void ScreenshotRun::next()
{
    if (taken_ == shots_.size()) {
        // The last dialog's window leaves the screen, and the form repaints,
        // only once the window manager has taken it away.
        QTimer::singleShot(600, this, [this] {
            save(window_, QStringLiteral("form.png"));
            QApplication::quit();
        });
        return;
    }
    const Shot shot = shots_[taken_++];
    pictureNextDialog(shot);
    window_.run(shot.method);
    // A window that is not modal is still open here; the next shot follows
    // once it is pictured.
    if (!shot.window)
        QTimer::singleShot(0, this, &ScreenshotRun::next);
}

// Waits for the dialog, gives it time to lay out and paint, pictures it and
// cancels it.
void ScreenshotRun::pictureNextDialog(const Shot& shot)
{
    auto* poll = new QTimer(this);
    poll->setInterval(50);
    connect(poll, &QTimer::timeout, this, [this, poll, shot] {
        QWidget* dialog = shownWindow(shot);
        if (!dialog)
            return;
        poll->deleteLater();
        poll->stop();
        if (shot.prepare)
            shot.prepare(*dialog);
        QTimer::singleShot(600, dialog, [this, dialog, shot] {
            save(*dialog, shot.file);
            dialog->close();
            if (shot.window)
                QTimer::singleShot(0, this, &ScreenshotRun::next);
        });
    });
    poll->start();
}

// A dialog is the active modal one; a window that is not modal is found by
// its name.
QWidget* ScreenshotRun::shownWindow(const Shot& shot) const
{
    if (!shot.window) {
        QWidget* dialog = QApplication::activeModalWidget();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(shot.window) && window->isVisible())
            return window;
    return nullptr;
}

// On a screen of its own the window is pictured as the screen shows it,
// in the window manager's frame; offscreen, its contents only.
void ScreenshotRun::save(QWidget& widget, const QString& file) const
{
    const QString path = QDir(folder_).filePath(file);
    QScreen* screen = widget.screen();
    const QRect frame = widget.frameGeometry();
    const QPixmap picture = QGuiApplication::platformName() == u"xcb"_qs && screen
                                ? screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                : widget.grab();
    const bool saved = picture.save(path);
    std::fprintf(stderr, "cdg-demo: %s %s\n", saved ? "saved" : "could not save", qPrintable(path));
}
