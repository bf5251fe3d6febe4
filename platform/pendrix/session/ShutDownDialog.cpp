/*
 * Lets the user pick shut down, restart or log off, with OK and Cancel. Each combo item carries
 * its LoginManager::Ending as int data, which ending() reads back. The constructor builds the
 * dialog and then asks the login manager, without waiting, whether power off and restart are
 * possible; each answer that arrives may grey out its row through disableChoice.
 */
#include "platform/pendrix/session/ShutDownDialog.h"

#include "platform/pendrix/session/QuestionLayout.h"

#include <QComboBox>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace Pendrix {

ShutDownDialog::ShutDownDialog(QWidget* owner) : QDialog(owner), choice_(new QComboBox(this))
{
    setObjectName(QStringLiteral("ShutDownDialog"));
    setWindowTitle(tr("Shut Down"));
    auto* question = new QLabel(tr("What do you want the computer to do?"), this);
    question->setObjectName(QStringLiteral("shutDownQuestion"));
    choice_->setObjectName(QStringLiteral("shutDownChoice"));
    choice_->addItem(tr("Shut down"), int(LoginManager::Ending::PowerOff));
    choice_->addItem(tr("Restart"), int(LoginManager::Ending::Reboot));
    choice_->addItem(tr("Log off"), int(LoginManager::Ending::LogOff));
    question->setBuddy(choice_);
    auto* texts = new QVBoxLayout;
    texts->addWidget(question);
    texts->addWidget(choice_);
    QuestionLayout::apply(*this, QStyle::SP_ComputerIcon, texts, QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                          "shutDownButtons");
    setMinimumWidth(320);
    askWhetherPossible();
}

// Unanswered questions and errors leave a choice open: the request itself
// then tells the user what is wrong.
void ShutDownDialog::askWhetherPossible()
{
    LoginManager manager;
    for (int row = 0; row < choice_->count(); ++row) {
        const auto ending = LoginManager::Ending(choice_->itemData(row).toInt());
        // Log off is not asked about, since ask only fails for it.
        if (ending == LoginManager::Ending::LogOff)
            continue;
        // The watcher is a child of the dialog, so it goes with the dialog if that closes before
        // the answer arrives.
        auto* answer = new QDBusPendingCallWatcher(manager.ask(ending), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this, row](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<QString> reply = *call;
            // Only "no" and "na" grey a row out; "yes", "challenge" and an error reply leave it
            // open.
            if (!reply.isError() && (reply.value() == u"no" || reply.value() == u"na"))
                disableChoice(row);
            call->deleteLater();
        });
    }
}

void ShutDownDialog::disableChoice(int row)
{
    // The enabled flag lives on QStandardItemModel items, the combo's default model; with any
    // other model every row stays enabled.
    auto* items = qobject_cast<QStandardItemModel*>(choice_->model());
    if (!items)
        return;
    items->item(row)->setEnabled(false);
    if (choice_->currentIndex() != row)
        return;
    // When the greyed row was selected, the first enabled row takes over: Shut down greyed while
    // selected moves to Restart, or to Log off if Restart is greyed too. With none enabled the
    // selection stays.
    for (int other = 0; other < choice_->count(); ++other)
        if (items->item(other)->isEnabled())
            return choice_->setCurrentIndex(other);
}

LoginManager::Ending ShutDownDialog::ending() const
{
    return LoginManager::Ending(choice_->currentData().toInt());
}

} // namespace Pendrix
