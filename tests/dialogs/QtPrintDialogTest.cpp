// The print dialog of the product's platform, Qt's own, driven through the
// control against the private print system.

#include "pendrix/Printer.h"
#include "pendrix/cdg.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"
#include "platform/pendrix/printing/PrintSystem.h"

#include "tests/fixtures/ModalWindow.h"
#include "tests/fixtures/PrivatePrintSystem.h"

#include "ErrorNumber.h"
#include "pendrix/DialogError.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

// Fixture for tests that open Qt's print dialog through the control and read back what became
// current in the thread's printers; REQUIRE_PRINT_SYSTEM runs in SetUp before every test body.
class QtPrintDialog : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_PRINT_SYSTEM(); }

    // The calling thread's printers, bound when the fixture is built; tests make a queue current
    // through it and read back what the dialog left current.
    Printers& printers = PrintSystem::forThisThread();

    // QString equality is case-sensitive, so a queue is found only by its exact name; throwing
    // instead of returning fails the test when the queue is not installed.
    Printer& queue(const QString& name)
    {
        for (Printer* printer : printers.installed())
            if (printer->DeviceName() == name)
                return *printer;
        throw std::runtime_error("no test queue " + name.toStdString());
    }

    // Finds a dialog widget of type W by object name. When it is absent, the class and name of
    // every named child widget are logged, so the parts Qt's dialog does have show in the output,
    // and then it throws to fail the test.
    template <class W>
    static W& part(QPrintDialog& dialog, const char* name)
    {
        W* found = dialog.findChild<W*>(QLatin1String(name));
        if (!found) {
            for (QObject* child : dialog.findChildren<QWidget*>())
                if (!child->objectName().isEmpty())
                    qWarning("part %s: %s", child->metaObject()->className(), qPrintable(child->objectName()));
            throw std::runtime_error(std::string("Qt's print dialog has no ") + name);
        }
        return *found;
    }
};

} // namespace

TEST_F(QtPrintDialog, TheChosenPrinterBecomesCurrentWithTheChosenCopiesAndDuplex)
{
    const struct {
        QString printer;
        int copies;
        const char* duplexButton;
        std::int16_t duplex;
    } cases[] = {
        {PrivatePrintSystem::duplexQueue, 3, "duplexLong", Printer::Vertical},
        {PrivatePrintSystem::longNameQueue, 2, "noDuplex", Printer::Simplex},
        {PrivatePrintSystem::lowerCaseQueue, 4, "noDuplex", Printer::Simplex},
    };
    QWidget owner;
    owner.show();
    cdg control;
    for (const auto& c : cases) {
        // Each case starts from plainQueue, so preset shows the dialog opened on the current
        // printer and not on the one the previous case chose.
        printers.makeCurrent(queue(PrivatePrintSystem::plainQueue));
        control.setHOwner(std::int32_t(owner.winId()));
        QString preset;
        whenModal<QPrintDialog>([&](QPrintDialog& dialog) {
            auto& list = part<QComboBox>(dialog, "printers");
            preset = list.currentText();
            list.setCurrentIndex(list.findText(c.printer));
            part<QSpinBox>(dialog, "copies").setValue(c.copies);
            QRadioButton& duplex = part<QRadioButton>(dialog, c.duplexButton);
            // The button is set only when enabled, so a dialog that disables it keeps its own
            // choice; the two cases paired with noDuplex expect Simplex.
            if (duplex.isEnabled())
                duplex.setChecked(true);
            dialog.accept();
        });
        control.ShowPrinter();
        EXPECT_EQ(preset, PrivatePrintSystem::plainQueue) << "the dialog starts on the current printer";
        EXPECT_EQ(control.DeviceName(), c.printer);
        Printer& current = printers.current();
        EXPECT_EQ(current.Copies(), c.copies) << c.printer.toStdString();
        EXPECT_EQ(current.Duplex(), c.duplex) << c.printer.toStdString();
    }
}

TEST_F(QtPrintDialog, TheDialogStartsFromTheCurrentPrintersDuplexAndCancelKeepsIt)
{
    Printer& duplexQueue = queue(PrivatePrintSystem::duplexQueue);
    printers.makeCurrent(duplexQueue);
    // Horizontal is set on the printer that is now current, and the dialog is expected to show it
    // as the short-side button checked.
    duplexQueue.setDuplex(Printer::Horizontal);
    cdg control;
    control.setHOwner(1234);
    QString preset;
    bool shortSide = false;
    whenModal<QPrintDialog>([&](QPrintDialog& dialog) {
        preset = part<QComboBox>(dialog, "printers").currentText();
        shortSide = part<QRadioButton>(dialog, "duplexShort").isChecked();
        // Another printer is chosen before reject, so the checks below show that cancelling
        // discards the choice and leaves DeviceName and hOwner unchanged.
        part<QComboBox>(dialog, "printers").setCurrentIndex(0);
        dialog.reject();
    });
    control.ShowPrinter();
    EXPECT_EQ(preset, PrivatePrintSystem::duplexQueue);
    EXPECT_TRUE(shortSide);
    EXPECT_EQ(control.DeviceName(), PrivatePrintSystem::duplexQueue);
    EXPECT_EQ(control.hOwner(), 1234);
}

TEST_F(QtPrintDialog, EveryControlReachesTheSameCurrentPrinter)
{
    printers.makeCurrent(queue(PrivatePrintSystem::plainQueue));
    cdg first;
    cdg second;
    // Both controls hand out one printer object, through the Impresora property and the method
    // alike, and it is the thread's current printer.
    EXPECT_EQ(first.property("Impresora").value<QObject*>(), second.property("Impresora").value<QObject*>());
    EXPECT_EQ(&first.Impresora(), &printers.current());

    first.setCopies(5);
    EXPECT_EQ(second.Impresora().Copies(), 5);
    EXPECT_NO_THROW(first.setCopies(PrivatePrintSystem::maximumCopies + 1));
    EXPECT_EQ(second.Impresora().Copies(), 5) << "refused silently";

    // Orientation 3 raises InvalidPropertyValue, unlike the silent refusal of too many copies.
    EXPECT_EQ(errorNumber([&] { first.setOrientation(3); }), DialogError::InvalidPropertyValue);
    first.setOrientation(Printer::Landscape);
    EXPECT_EQ(second.Orientation(), Printer::Landscape);
    // Portrait is set back because the printer belongs to the thread's print system and not to
    // these two controls.
    first.setOrientation(Printer::Portrait);
}

TEST_F(QtPrintDialog, ReturnDCAnswersADeviceContextOfTheChosenPrinter)
{
    printers.makeCurrent(queue(PrivatePrintSystem::plainQueue));
    auto platform = std::make_shared<QtDialogPlatform>();
    cdg control(platform);
    // With cdlPDReturnDC, a confirmed dialog leaves a printer device context in hOwner in place of
    // 77; it is queried and released through the same platform the control was built on.
    control.setFlags(cdlPDReturnDC);
    control.setHOwner(77);
    whenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    control.ShowPrinter();
    const HDC printerDc = control.hOwner();
    EXPECT_NE(printerDc, 77);
    EXPECT_GT(platform->GetDeviceCaps(printerDc, LOGPIXELSY), 0);
    EXPECT_EQ(platform->ReleaseDC(0, printerDc), 1);
}
