/*
 * Builds the run dialog and starts what the user types through DesktopLauncher. The constructor
 * places an icon beside the fields from makeFields and the buttons from makeButtons. makeFields
 * must run first, because makeButtons connects to command_. OK leads to startCommand. On an error
 * code it keeps the dialog open through showError; on success it records the command in a
 * process-wide history that later dialogs offer in their combo box.
 */
#include "platform/pendrix/launcher/RunDialog.h"

#include "pendrix/DialogPlatform.h"
#include "platform/pendrix/dialogs/TextLabel.h"
#include "platform/pendrix/launcher/DesktopLauncher.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Pendrix {

namespace {

// The process's history; the dialog runs on the GUI thread only.
QStringList& sessionHistory()
{
    // As a function-local static, the list is made on first use and shared by every dialog in the
    // process.
    static QStringList commands;
    return commands;
}

void remember(const QString& command)
{
    // Removing before prepending keeps each command once: starting b when the history is [a, b]
    // gives [b, a].
    sessionHistory().removeAll(command);
    sessionHistory().prepend(command);
}


} // namespace

RunDialog::RunDialog(const QString& title, const QString& prompt, const QPixmap& icon, const QString& folder,
                     std::uint32_t flags, QWidget* owner)
    : QDialog(owner), folder_(folder), flags_(flags)
{
    setObjectName(QStringLiteral("RunDialog"));
    setWindowTitle(title.isEmpty() ? tr("Run") : title);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("runIcon"));
    const QIcon standard = QIcon::fromTheme(QStringLiteral("system-run"), style()->standardIcon(QStyle::SP_ComputerIcon));
    // A caller's icon is shown at its own size; only the standard icon is scaled to 32 by 32.
    picture->setPixmap(icon.isNull() ? standard.pixmap(32, 32) : icon);
    picture->setAlignment(Qt::AlignTop);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    // Stretch factor 1 gives the fields all the extra width and leaves the icon at its natural
    // size.
    top->addLayout(makeFields(prompt), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(makeButtons());
}

// The prompt, the command field with the session's history, and the place
// where an error shows.
QLayout* RunDialog::makeFields(const QString& prompt)
{
    auto* promptLabel = TextLabel::make(prompt.isEmpty() ? tr("Type the name of a program, folder, document or Internet "
                                                    "address, and it will be opened for you.")
                                               : prompt,
                              "runPrompt", this);
    // RFF_NOLABEL hides the prompt, which stays in the layout.
    promptLabel->setVisible(!(flags_ & RFF_NOLABEL));

    command_ = new QComboBox(this);
    command_->setObjectName(QStringLiteral("runCommand"));
    command_->setEditable(true);
    // NoInsert keeps typed text out of the item list. The history grows only through remember,
    // after a start succeeds.
    command_->setInsertPolicy(QComboBox::NoInsert);
    command_->addItems(sessionHistory());
    // Index 0 is the most recent command. -1 leaves the edit field empty, either for RFF_NODEFAULT
    // or because the history is empty.
    command_->setCurrentIndex((flags_ & RFF_NODEFAULT) || sessionHistory().isEmpty() ? -1 : 0);
    command_->setMinimumWidth(320);
    auto* openLabel = new QLabel(tr("&Open:"), this);
    openLabel->setBuddy(command_);
    auto* open = new QHBoxLayout;
    open->addWidget(openLabel);
    open->addWidget(command_, 1);

    error_ = TextLabel::make(QString(), "runError", this);
    error_->setStyleSheet(QStringLiteral("color: #b00000"));
    // The label stays hidden until showError, so the dialog opens without space set aside for it.
    error_->hide();
    auto* fields = new QVBoxLayout;
    fields->addWidget(promptLabel);
    fields->addLayout(open);
    fields->addWidget(error_);
    return fields;
}

// OK only while there is a command to start.
QDialogButtonBox* RunDialog::makeButtons()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("runOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("runCancel"));
    auto* browseButton = buttons->addButton(tr("&Browse..."), QDialogButtonBox::ActionRole);
    browseButton->setObjectName(QStringLiteral("runBrowse"));
    browseButton->setVisible(!(flags_ & RFF_NOBROWSE));
    connect(buttons, &QDialogButtonBox::accepted, this, &RunDialog::startCommand);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browseButton, &QPushButton::clicked, this, &RunDialog::browse);
    // OK stays disabled while the text is empty or only blanks.
    const auto enableOk = [this] { ok_->setEnabled(!command_->currentText().trimmed().isEmpty()); };
    connect(command_, &QComboBox::currentTextChanged, this, enableOk);
    // This is called once by hand, because the current text was set before the connection existed.
    enableOk();
    return buttons;
}

QStringList RunDialog::history()
{
    return sessionHistory();
}

void RunDialog::startCommand()
{
    const QString command = command_->currentText().trimmed();
    // RFF_CALCDIRECTORY becomes folderFromCommand, which makes the folder of the named program or
    // file the working folder.
    const std::uint32_t result = DesktopLauncher::start(command, folder_, flags_ & RFF_CALCDIRECTORY);
    // Codes up to WINEXEC_LAST_ERROR are failures; Started and anything above it count as success.
    if (result <= WINEXEC_LAST_ERROR)
        return showError(DesktopLauncher::errorText(result));
    // Only commands that started are added to the history.
    remember(command);
    accept();
}

// A chosen path with blanks is quoted, so that it stays one word.
void RunDialog::browse()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Browse"), folder_, QString(), nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return;
    // The quotes keep a path such as /opt/My App/run as one word when the launcher splits it. For
    // an existing file, asOnePath removes them again.
    command_->setEditText(chosen.contains(u' ') ? u'"' + chosen + u'"' : chosen);
    command_->setFocus();
}

void RunDialog::showError(const QString& text)
{
    // The quoted text is the command as it stands in the field, which is still the one just tried.
    error_->setText(tr("\"%1\" cannot be started. %2").arg(command_->currentText().trimmed(), text));
    error_->show();
    command_->setFocus();
    // Selecting all lets the user type a new command straight over the one that failed.
    command_->lineEdit()->selectAll();
}

} // namespace Pendrix
