/*
 * Asks whether to restart, shut down or log off now, with the caller's reason above the question.
 * The constructor fixes the ending once from the flags through endingOf, picks the matching
 * question, and lays out both labels with QuestionLayout over Yes and No; the caller reads
 * ending() afterwards.
 */
#include "platform/pendrix/session/RestartPrompt.h"

#include "pendrix/DialogPlatform.h"
#include "platform/pendrix/dialogs/TextLabel.h"
#include "platform/pendrix/session/QuestionLayout.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Pendrix {

namespace {

QString questionFor(LoginManager::Ending ending)
{
    // Reboot falls out of the switch to the restart question, as does any other value.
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


} // namespace

RestartPrompt::RestartPrompt(const QString& reason, std::uint32_t flags, QWidget* owner)
    : QDialog(owner), ending_(endingOf(flags))
{
    setObjectName(QStringLiteral("RestartPrompt"));
    setWindowTitle(tr("System Settings Change"));
    auto* texts = new QVBoxLayout;
    QLabel* why = TextLabel::make(reason, "restartReason", this);
    // An empty reason hides its label, so no blank line sits above the question.
    why->setVisible(!reason.isEmpty());
    texts->addWidget(why);
    texts->addWidget(TextLabel::make(questionFor(ending_), "restartQuestion", this));
    QuestionLayout::apply(*this, QStyle::SP_MessageBoxQuestion, texts, QDialogButtonBox::Yes | QDialogButtonBox::No,
                          "restartButtons");
    setMinimumWidth(360);
}

LoginManager::Ending RestartPrompt::endingOf(std::uint32_t flags)
{
    // Checked before shutdown, so flags with both bits give Reboot; neither bit gives LogOff.
    if (flags & EWX_REBOOT)
        return LoginManager::Ending::Reboot;
    return flags & EWX_SHUTDOWN ? LoginManager::Ending::PowerOff : LoginManager::Ending::LogOff;
}

} // namespace Pendrix
