#include "platform/pendrix/dialogs/AboutBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QVBoxLayout>

namespace Pendrix {

namespace {

// The value of `key` in a file of key=value or key: value lines.
QString keyValue(const QString& path, const QString& key, QChar separator)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Files under /proc report a size of 0, so they are read to their end
    // rather than up to their size.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(separator);
        if (at > 0 && line.left(at).trimmed() == key)
            return line.mid(at + 1).trimmed().remove(u'"');
    }
    return {};
}

QString osRelease(const QString& key)
{
    const QString value = keyValue(QStringLiteral("/etc/os-release"), key, u'=');
    return value.isEmpty() ? keyValue(QStringLiteral("/usr/lib/os-release"), key, u'=') : value;
}

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QLatin1String(name));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shown->setWordWrap(true);
    return shown;
}

} // namespace

AboutBox::AboutBox(const QString& app, const QString& other, const QPixmap& icon, QWidget* owner)
    : QDialog(owner)
{
    // Without a '#' the one text is the title's subject and the first line.
    const qsizetype hash = app.indexOf(u'#');
    const QString name = app.isEmpty() ? QApplication::applicationName() : app;
    setWindowTitle(hash >= 0 ? app.left(hash) : tr("About %1").arg(name));
    const QString firstLine = hash >= 0 ? app.mid(hash + 1) : name;

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("aboutIcon"));
    const QIcon own = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                          : QApplication::windowIcon();
    picture->setPixmap(icon.isNull() ? own.pixmap(32, 32) : icon);
    picture->setAlignment(Qt::AlignTop);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    const qint64 memory = memoryKilobytes();
    auto* texts = new QVBoxLayout;
    texts->addWidget(label(firstLine, "aboutFirstLine", this));
    texts->addWidget(label(other, "aboutOtherText", this));
    texts->addWidget(rule);
    texts->addWidget(label(operatingSystem(), "aboutSystem", this));
    texts->addWidget(label(tr("Qt %1").arg(QLatin1String(qVersion())), "aboutQt", this));
    texts->addWidget(label(tr("Physical memory available: %1 KB").arg(QLocale().toString(memory)), "aboutMemory", this));

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(texts, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

QString AboutBox::operatingSystem()
{
    const QString pretty = osRelease(QStringLiteral("PRETTY_NAME"));
    if (!pretty.isEmpty())
        return pretty;
    return (osRelease(QStringLiteral("NAME")) + u' ' + osRelease(QStringLiteral("VERSION"))).trimmed();
}

qint64 AboutBox::memoryKilobytes()
{
    const QString total = keyValue(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal"), u':');
    return total.section(u' ', 0, 0).toLongLong();
}

} // namespace Pendrix
