/*
 * Drives the product's format dialog through control.ShowFormat against the disk manager double on
 * the private bus, answering modal windows from whenModal callbacks. Each test checks the return
 * code, what the dialog showed and the Format lines the double recorded. SetUp writes the devices
 * file, while each test starts the service itself, so a test can first run with no manager at all.
 * TearDown stops the service and waits until its name is free again. The answer to Format is
 * chosen through startManager's arguments, and recorded() reads the lines back.
 */
#include "PrivateBus.h"

#include "pendrix/DialogPlatform.h"
#include "pendrix/cdg.h"
#include "tests/fixtures/ModalWindow.h"

#include "DialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Pendrix;

namespace {

// The bus name the double registers and startService waits for.
const QString diskManager = QStringLiteral("org.freedesktop.UDisks2");
// Prefix of block object paths; every recorded line starts with Format followed by this prefix.
const QString blocks = QStringLiteral("/org/freedesktop/UDisks2/block_devices/");

// Drive 0 is the stick's whole disk /dev/sdb, drive 1 its partition; the
// system disk and the fixed data disk are never numbered.
const QByteArray machine = "drive ssd vendor=Samsung model=SSD%20870\n"
                           "block sda drive=ssd system size=500107862016\n"
                           "block sda1 drive=ssd system partition size=500106813440 type=ext4\n"
                           "drive stick removable vendor=Kingston model=DataTraveler%203.0\n"
                           "block sdb drive=stick size=8004304896\n"
                           "block sdb1 drive=stick partition size=8003256320 label=STICK type=exfat\n"
                           "drive data\n"
                           "block sdc drive=data size=1000204886016\n";

// The control on the real format dialog, against the disk manager's test
// service on the private bus.
class FormatDrive : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The devices file exists before any service starts, so its first GetManagedObjects finds
        // the machine.
        describe(machine);
    }

    void TearDown() override
    {
        // Runs even when a test failed halfway, so no service outlives its test.
        stopManager();
        // Keeps a timeout set by one test from carrying into the next.
        qunsetenv("PENDRIX_DISK_MANAGER_TIMEOUT_MS");
    }

    void describe(const QByteArray& devices) const
    {
        QFile file(folder.filePath(QStringLiteral("devices")));
        // Truncate replaces the whole device set. Because the double rereads the file on every
        // call, describing while a dialog is open changes what the next question to the manager
        // sees.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(devices);
    }

    // Starts the test service, answering Format with success, an error
    // name and message, or never.
    bool startManager(const QStringList& answer = {})
    {
        // Arguments are DEVICES RECORD followed by the answer words, e.g. {never} or {error name,
        // message}.
        service = PrivateBus::startService(
            QStringLiteral(UDISKS2_DOUBLE),
            QStringList{folder.filePath(QStringLiteral("devices")), folder.filePath(QStringLiteral("record"))} +
                answer,
            diskManager);
        return bool(service);
    }

    // The next service started must not find the name still taken.
    void stopManager()
    {
        if (!service)
            return;
        service->kill();
        service->waitForFinished(5000);
        service.reset();
        // The name is released only after the process ends, so this waits rather than trusting
        // kill alone.
        waitUntil([] { return !PrivateBus::connection().interface()->isServiceRegistered(diskManager); });
    }

    QStringList recorded() const
    {
        QFile file(folder.filePath(QStringLiteral("record")));
        // No record file means no Format was sent, which the tests compare as an empty list.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the empty piece after the final newline.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    std::unique_ptr<QProcess> service;
    cdg control;
};

// Clicks Start and gives the confirmation it asks for `answer`; then does
// `afterwards`, while the dialog goes on.
void startAnswering(QDialog& dialog, QMessageBox::StandardButton answer, std::function<void()> afterwards = {})
{
    // The handler is set up before Start is clicked, so it is in place when the confirmation
    // appears; afterwards runs right after the answer is clicked.
    whenModal<QMessageBox>([answer, afterwards](QMessageBox& box) {
        box.button(answer)->click();
        if (afterwards)
            afterwards();
    });
    // When the part is missing, nothing is clicked.
    if (auto* start = partOrCancel<QPushButton>(dialog, u"start"))
        start->click();
}

// Notes the text of the next message box, closes it and then `dialog`.
void readMessageThenClose(QDialog* dialog, QString& message)
{
    // message is captured by reference, so the caller's string must outlive the box. A null dialog
    // is for message boxes that come without a format dialog.
    whenModal<QMessageBox>([dialog, &message](QMessageBox& box) {
        message = box.text();
        box.accept();
        // The close click is deferred until the box has finished closing.
        if (dialog)
            QTimer::singleShot(0, dialog, [dialog] { partOrCancel<QPushButton>(*dialog, u"close")->click(); });
    });
}

} // namespace

TEST_F(FormatDrive, QuickFormatOfThePartitionAsExt4WithALabel)
{
    REQUIRE_PRIVATE_BUS();
    ASSERT_TRUE(startManager());
    QString device, size, preselected;
    bool quick = false;
    QList<int> labelLengths;
    QString truncated;
    whenModal<QDialog>([&](QDialog& dialog) {
        // Missing parts leave the recorded values empty, so the expectations below fail rather
        // than crash.
        auto* fileSystem = partOrCancel<QComboBox>(dialog, u"fileSystem");
        auto* label = partOrCancel<QLineEdit>(dialog, u"volumeLabel");
        if (!fileSystem || !label)
            return;
        device = partOrCancel<QLabel>(dialog, u"device")->text();
        size = partOrCancel<QLabel>(dialog, u"size")->text();
        preselected = fileSystem->currentData().toString();
        quick = partOrCancel<QCheckBox>(dialog, u"quickFormat")->isChecked();
        // Reads the label limit under each file system in turn: 11, 15 and 16 characters.
        for (const char* type : {"vfat", "exfat", "ext4"}) {
            fileSystem->setCurrentIndex(fileSystem->findData(QLatin1String(type)));
            labelLengths.append(label->maxLength());
        }
        fileSystem->setCurrentIndex(fileSystem->findData(QStringLiteral("vfat")));
        // Under vfat the 14-character text is cut to its first 11, giving "Backup of 2".
        label->setText(QStringLiteral("Backup of 2026"));
        truncated = label->text();
        // ext4 is chosen last, so it and the label Backup are what gets formatted.
        fileSystem->setCurrentIndex(fileSystem->findData(QStringLiteral("ext4")));
        label->setText(QStringLiteral("Backup"));
        startAnswering(dialog, QMessageBox::Yes);
    });
    // Drive 1 is sdb1; the code returned is the file system chosen in the dialog, not the default
    // asked for.
    EXPECT_EQ(control.ShowFormat(1, std::int32_t(SHFMT_ID_DEFAULT), 0), std::int32_t(SHFMT_ID_EXT4));
    EXPECT_EQ(device, QStringLiteral("/dev/sdb1, partition of Kingston DataTraveler 3.0\nnow exfat \u201cSTICK\u201d"));
    EXPECT_EQ(size, QLocale().formattedDataSize(8003256320));
    EXPECT_EQ(preselected, u"exfat"_qs) << "the default format is the one the drive has";
    EXPECT_TRUE(quick);
    // The list is in the order vfat, exfat, ext4 set by the loop above.
    EXPECT_EQ(labelLengths, (QList<int>{11, 15, 16}));
    EXPECT_EQ(truncated, u"Backup of 2"_qs);
    // A quick format sends no erase option, unlike the full format below.
    EXPECT_EQ(recorded(),
              QStringList{u"Format "_qs + blocks +
                          u"sdb1 ext4 label=Backup tear-down=true update-partition-type=true interactive=true"_qs});
}

TEST_F(FormatDrive, FullFormatErasesTheWholeDiskFirst)
{
    REQUIRE_PRIVATE_BUS();
    ASSERT_TRUE(startManager());
    bool quick = true;
    whenModal<QDialog>([&](QDialog& dialog) {
        quick = partOrCancel<QCheckBox>(dialog, u"quickFormat")->isChecked();
        startAnswering(dialog, QMessageBox::Yes);
    });
    // Drive 0 is the whole disk sdb; SHFMT_OPT_FULL leaves Quick format unchecked.
    EXPECT_EQ(control.ShowFormat(0, std::int32_t(SHFMT_ID_VFAT), std::int32_t(SHFMT_OPT_FULL)),
              std::int32_t(SHFMT_ID_VFAT));
    EXPECT_FALSE(quick);
    // erase=zero marks the full format, and the empty label is still sent as label=.
    EXPECT_EQ(recorded(), QStringList{u"Format "_qs + blocks +
                                      u"sdb vfat erase=zero label= tear-down=true update-partition-type=true "
                                      u"interactive=true"_qs});
}

// Each opening offers the file system asked for, else the drive's own,
// else vfat; closing it, or declining the confirmation, formats nothing.
TEST_F(FormatDrive, ClosingOrDecliningFormatsNothingAndAnswersCancel)
{
    REQUIRE_PRIVATE_BUS();
    ASSERT_TRUE(startManager());
    const struct {
        std::int32_t drive, formatId, options;
        // NoButton never clicks Start; No clicks Start, then declines.
        QMessageBox::StandardButton confirmation; // NoButton: Close without Start
        const char* offered;
        bool quick;
    } cases[] = {
        {1, std::int32_t(SHFMT_ID_DEFAULT), 0, QMessageBox::NoButton, "exfat", true},
        {0, std::int32_t(SHFMT_ID_DEFAULT), 0, QMessageBox::NoButton, "vfat", true},
        {0, 0, 0, QMessageBox::No, "vfat", true},
        {1, 0x1234, std::int32_t(SHFMT_OPT_FULL), QMessageBox::No, "exfat", false},
        {1, std::int32_t(SHFMT_ID_EXT4), 0, QMessageBox::No, "ext4", true},
        {0, std::int32_t(SHFMT_ID_EXFAT), 2, QMessageBox::NoButton, "exfat", true},
    };
    for (const auto& c : cases) {
        QString offered;
        // Starts opposite to the expected value, so a handler that never ran cannot pass.
        bool quick = !c.quick;
        whenModal<QDialog>([&](QDialog& dialog) {
            offered = partOrCancel<QComboBox>(dialog, u"fileSystem")->currentData().toString();
            quick = partOrCancel<QCheckBox>(dialog, u"quickFormat")->isChecked();
            if (c.confirmation != QMessageBox::NoButton)
                startAnswering(dialog, c.confirmation);
            // After declining the dialog may still be open, so it is closed here.
            if (dialog.isVisible())
                partOrCancel<QPushButton>(dialog, u"close")->click();
        });
        // The format id names the failing case.
        EXPECT_EQ(control.ShowFormat(c.drive, c.formatId, c.options), std::int32_t(SHFMT_CANCEL)) << c.formatId;
        EXPECT_EQ(offered, QLatin1String(c.offered)) << c.formatId;
        EXPECT_EQ(quick, c.quick) << c.formatId;
    }
    // Checked once after all cases: none of them sent Format.
    EXPECT_EQ(recorded(), QStringList());
}

// The manager's refusal, a manager that never answers and one that goes
// away reach the user; the window stays meanwhile and the caller gets
// SHFMT_ERROR. Going away is noticed at once, long before the timeout.
TEST_F(FormatDrive, ManagersErrorSilenceOrEndIsShownAndAnswersError)
{
    REQUIRE_PRIVATE_BUS();
    // timeout is the product's D-Bus timeout in milliseconds. 600000 is long enough that only the
    // error or the kill ends the wait; 1500 lets the NoReply come from the timeout.
    const struct {
        QStringList answer;
        const char* timeout;
        bool killed;
        const char* shown;
    } cases[] = {
        {{u"org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain"_qs, u"Not authorized to perform operation"_qs},
         "600000", false,
         "Not authorized to perform operation\n(org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain)"},
        {{u"never"_qs}, "1500", false, "(org.freedesktop.DBus.Error.NoReply)"},
        {{u"never"_qs}, "600000", true, "(org.freedesktop.DBus.Error.NoReply)"},
    };
    for (const auto& c : cases) {
        // Set before the dialog opens, for the product's calls in this case.
        qputenv("PENDRIX_DISK_MANAGER_TIMEOUT_MS", c.timeout);
        ASSERT_TRUE(startManager(c.answer));
        QString message;
        bool busyShown = false, closable = true, stayed = false;
        whenModal<QDialog>([&](QDialog& dialog) {
            // Once Yes is clicked, the reader for the result box is set up, and it closes the
            // dialog after reading.
            startAnswering(dialog, QMessageBox::Yes, [&] { readMessageThenClose(&dialog, message); });
            busyShown = partOrCancel<QProgressBar>(dialog, u"progress")->isVisible();
            closable = partOrCancel<QPushButton>(dialog, u"close")->isEnabled();
            // reject is tried while the format runs, to show the window does not close then.
            dialog.reject();
            stayed = dialog.isVisible();
            // The kill waits until the Format line is recorded, so the manager ends while the call
            // is pending.
            if (c.killed && waitUntil([&] { return recorded().size() == 1; }))
                service->kill();
        });
        EXPECT_EQ(control.ShowFormat(1, std::int32_t(SHFMT_ID_EXT4), 0), std::int32_t(SHFMT_ERROR)) << c.shown;
        EXPECT_TRUE(busyShown) << c.shown;
        EXPECT_FALSE(closable) << c.shown;
        EXPECT_TRUE(stayed) << "the window stays while the manager formats";
        EXPECT_TRUE(message.startsWith(u"/dev/sdb1 was not formatted.")) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QLatin1String(c.shown))) << message.toStdString();
        // One line proves Format reached the double exactly once in each case.
        EXPECT_EQ(recorded().size(), 1) << c.shown;
        stopManager();
        // Removing the record lets the next case count from zero.
        QFile::remove(folder.filePath(QStringLiteral("record")));
    }
}

// Nothing to format: no drive of that number, no disk manager, or a drive
// that became a system disk while the dialog was open.
TEST_F(FormatDrive, NoSuchDriveOrNoManagerOrSystemDiskCannotBeFormatted)
{
    REQUIRE_PRIVATE_BUS();
    QString message;
    // No manager is started yet, and no dialog opens, so the box is read with a null dialog.
    readMessageThenClose(nullptr, message);
    EXPECT_EQ(control.ShowFormat(0), std::int32_t(SHFMT_NOFORMAT));
    EXPECT_TRUE(message.contains(u"disk manager (UDisks2) cannot be reached")) << message.toStdString();

    ASSERT_TRUE(startManager());
    readMessageThenClose(nullptr, message);
    // The machine numbers only sdb and sdb1, so 9 is out of range.
    EXPECT_EQ(control.ShowFormat(9), std::int32_t(SHFMT_NOFORMAT));
    EXPECT_TRUE(message.contains(u"no removable drive number 9: the drives are numbered from 0 to 1"))
        << message.toStdString();

    whenModal<QDialog>([&](QDialog& dialog) {
        // Marks sdb1 as a system device after the dialog has opened, so the check at Start finds
        // it no longer offered.
        describe(QByteArray(machine).replace("partition size=8003256320", "partition system size=8003256320"));
        startAnswering(dialog, QMessageBox::Yes, [&] { readMessageThenClose(nullptr, message); });
    });
    EXPECT_EQ(control.ShowFormat(1), std::int32_t(SHFMT_NOFORMAT));
    EXPECT_TRUE(message.startsWith(u"/dev/sdb1 can no longer be formatted.")) << message.toStdString();
    // Neither refusal sent Format to the manager.
    EXPECT_EQ(recorded(), QStringList());
}
