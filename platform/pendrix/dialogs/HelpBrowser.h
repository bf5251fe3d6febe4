#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace Pendrix {

// Shows the pages of a help file: qthelp addresses are read from the help
// engine, so links between topics and their pictures work inside the file.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(QHelpEngineCore& engine, QWidget* parent);

    QVariant loadResource(int type, const QUrl& address) override;

private:
    QHelpEngineCore& engine_;
};

} // namespace Pendrix
