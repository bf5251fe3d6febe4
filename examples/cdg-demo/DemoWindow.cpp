#include "DemoWindow.h"

#include "PropertyTable.h"
#include "pendrix/DialogDispatch.h"
#include "pendrix/cdg.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DemoWindow::DemoWindow()
    : cdg1_(new cdg(this)), properties_(new PropertyTable(cdg1_, this)), status_(new QLabel(this))
{
    setWindowTitle(tr("Pendrix cdg demo"));
    cdg1_->setObjectName(QStringLiteral("cdg1"));
    startingValues();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cdg1_);
    for (const char* method : methods()) {
        auto* button = new QPushButton(QLatin1String(method), this);
        button->setObjectName(QStringLiteral("cmd") + QLatin1String(method).mid(4));
        connect(button, &QPushButton::clicked, this, [this, method] { run(method); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    connect(properties_, &PropertyTable::refused, status_, &QLabel::setText);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(properties_);
    layout->addWidget(status_);
    status_->setText(tr("Edit a value to set a property, then run a dialog."));
    resize(860, 760);
}

const QList<const char*>& DemoWindow::methods()
{
    static const QList<const char*> built{"ShowOpen",    "ShowSave",      "ShowColor",   "ShowFont",
                                            "ShowPrinter", "ShowIcon",      "ShowAbout",   "ShowFolder",
                                            "ShowHelp",    "ShowFindFiles", "ShowRun",     "ShowRestart",
                                            "ShowShutDown", "ShowFormat",   "ShowObjectProp"};
    return built;
}

// Values that make the first dialogs show something: a filter list, a
// starting colour the colour dialog takes (cdlCCRGBInit) and a font.
void DemoWindow::startingValues()
{
    cdg1_->setFilter(tr("Text files (*.txt)|*.txt|All files|*"));
    cdg1_->setFilterIndex(2);
    cdg1_->setFlags(Pendrix::cdlCCRGBInit);
    cdg1_->setRGBResult(0x0000FF);
    cdg1_->setFontName(QStringLiteral("DejaVu Sans"));
    cdg1_->setFontSize(12);
    cdg1_->setBold(true);
    // The about box takes "title#first line".
    cdg1_->setAppName(tr("About the demo#Pendrix cdg demo"));
    cdg1_->setDialogPrompt(tr("A form hosting the dialog control."));
    // The demo's help file is built next to the program.
    cdg1_->setHelpFile(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cdg-demo.qch")));
    cdg1_->setHelpCommand(Pendrix::HelpContents);
}

void DemoWindow::run(const char* method)
{
    // Dialogs are modal to this form.
    cdg1_->setHOwner(std::int32_t(winId()));
    properties_->showBefore();
    const std::optional<Pendrix::DialogError> error = Pendrix::DialogDispatch::call(cdg1_, method);
    properties_->showAfter();
    status_->setText(error ? tr("%1 failed: error %2, %3").arg(QLatin1String(method)).arg(error->number()).arg(error->description())
                           : tr("%1 returned.").arg(QLatin1String(method)) + currentPrinter());
}

// The printer properties live in the run-time, not in the control, so the
// table does not list them; the status line names the current printer.
QString DemoWindow::currentPrinter() const
{
    const QString name = cdg1_->property("DeviceName").toString();
    return name.isEmpty() ? QString() : tr(" Current printer: %1.").arg(name);
}
