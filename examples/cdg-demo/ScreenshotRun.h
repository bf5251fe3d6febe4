#pragma once

#include <QObject>
#include <QString>
#include <functional>

class DemoWindow;
class QWidget;

// Opens each dialog of the demo in turn, saves a picture of it into a
// folder and cancels it; at the end it pictures the form and quits.
class ScreenshotRun : public QObject {
    Q_OBJECT

public:
    ScreenshotRun(DemoWindow& window, QString folder);

    void next();

private:
    struct Shot {
        const char* method;
        QString file;
        std::function<void(QWidget&)> prepare;
        // The object name of a window that is not modal; none for a dialog.
        const char* window = nullptr;
    };

    void pictureNextDialog(const Shot& shot);
    QWidget* shownWindow(const Shot& shot) const;
    void save(QWidget& widget, const QString& file) const;

    DemoWindow& window_;
    QString folder_;
    QList<Shot> shots_;
    qsizetype taken_ = 0;
};
