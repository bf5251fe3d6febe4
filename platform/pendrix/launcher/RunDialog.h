#pragma once

#include "pendrix/PendrixExport.h"

#include <QDialog>
#include <QPixmap>
#include <cstdint>

class QComboBox;
class QDialogButtonBox;
class QLayout;
class QLabel;
class QPushButton;

namespace Pendrix {

// The run dialog: a command line, offered from this session's history,
// started through DesktopLauncher when the user confirms. A command that
// cannot be started leaves the dialog open with the reason shown, so that
// the user can correct it. The flags are the RFF_* of DialogPlatform.h.
class PENDRIX_EXPORT RunDialog : public QDialog {
    Q_OBJECT

public:
    // An empty title or prompt gets the usual one, a null icon a standard
    // one; `folder` is the working folder (empty: the current one).
    RunDialog(const QString& title, const QString& prompt, const QPixmap& icon, const QString& folder,
              std::uint32_t flags, QWidget* owner);

    // The commands started with this dialog in this process, the most
    // recent first.
    static QStringList history();

private:
    QLayout* makeFields(const QString& prompt);
    QDialogButtonBox* makeButtons();
    void startCommand();
    void browse();
    void showError(const QString& text);

    QString folder_;
    std::uint32_t flags_;
    QComboBox* command_;
    QLabel* error_;
    QPushButton* ok_;
};

} // namespace Pendrix
