#include "platform/pendrix/session/RestartPrompt.h"

#include "pendrix/DialogPlatform.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace Pendrix {

namespace {

QString questionFor(LoginManager::Ending ending)
{
    switch (ending) {
    case LoginManager::Ending::LogOff:
        return RestartPrompt::tr("Do you want to log off now?");
    case LoginManager::Ending::PowerOff:
        return RestartPrompt::tr("Do you want to shut down your computer now?");
    case LoginManager::Ending::Reboot:
        break;
    }
    return RestartPrompt::tr("Do you want to restart your computer now?");
}

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QLatin1String(name));
    shown->setWordWrap(true);
    return shown;
}

} // namespace

RestartPrompt::RestartPrompt(const QString& reason, std::uint32_t flags, QWidget* owner)
    : QDialog(owner), ending_(endingOf(flags))
{
    setObjectName(QStringLiteral("RestartPrompt"));
    setWindowTitle(tr("System Settings Change"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    QLabel* why = label(reason, "restartReason", this);
    why->setVisible(!reason.isEmpty());
    texts->addWidget(why);
    texts->addWidget(label(questionFor(ending_), "restartQuestion", this));
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    buttons->setObjectName(QStringLiteral("restartButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

LoginManager::Ending RestartPrompt::endingOf(std::uint32_t flags)
{
    if (flags & EWX_REBOOT)
        return LoginManager::Ending::Reboot;
    return flags & EWX_SHUTDOWN ? LoginManager::Ending::PowerOff : LoginManager::Ending::LogOff;
}

} // namespace Pendrix
