// What the run, restart, shut-down, format and object-properties methods
// hand to the system services, called directly, by name and through Action.
#include "pendrix/DialogDispatch.h"
#include "pendrix/cdg.h"

#include "RecordingDialogPlatform.h"

#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

// Each test gets a fresh recording platform and a cdg control wired to it; SetUp gives them owner
// 7, icon 0x7100, a title and a prompt, and these values appear in the expected call strings
// below.
class SystemDialogsControl : public ::testing::Test {
protected:
    // The fixture keeps a shared pointer so that tests can read systemCalls and set formatResult
    // or launchResult after the control is built.
    std::shared_ptr<RecordingDialogPlatform> platform = std::make_shared<RecordingDialogPlatform>();
    cdg control{platform};

    void SetUp() override
    {
        // Owner 7 is the first argument of every recorded call in these tests.
        control.setHOwner(7);
        control.setHIcon(0x7100);
        control.setDialogTitle(QStringLiteral("Ejecutar"));
        control.setDialogPrompt(QStringLiteral("Escriba el programa"));
    }
};

// This is the expected launch for the mouse settings page. Both the object-properties test and the
// Action test use it.
const QString mouseSettings = QStringLiteral("WinExec([rundll32.exe shell32.dll,Control_RunDLL main.cpl,,0],1)");
// The system target passes an empty name and keeps the tab. Bits 8 to 11 of 0x200 and of the
// unlisted codes 0xA and 0xF all lead here.
const QString systemProperties = QStringLiteral("SHObjectProperties(7,2,[],[General])");

} // namespace

TEST_F(SystemDialogsControl, RunAndRestartTakeTheirOwnBitsOfFlags)
{
    // Run reads bits 4 to 7, so 0x50 gives 5, 0xF0 gives 15 and 0x70F gives 0, since its low
    // nibble and bits 8 to 10 are ignored. Restart reads the low three bits, so 0x1F gives 7,
    // 0x3F2 gives 2 and 0x10 gives 0.
    const struct {
        std::int32_t flags;
        const char* expected;
    } cases[] = {
        {0x50, "RunFileDlg(7,0x7100,null,[Ejecutar],[Escriba el programa],5)"},
        {0xF0, "RunFileDlg(7,0x7100,null,[Ejecutar],[Escriba el programa],15)"},
        {0x70F, "RunFileDlg(7,0x7100,null,[Ejecutar],[Escriba el programa],0)"},
        {0x1F, "RestartDialog(7,[Escriba el programa],7)"},
        {0x3F2, "RestartDialog(7,[Escriba el programa],2)"},
        {0x10, "RestartDialog(7,[Escriba el programa],0)"},
    };
    for (const auto& c : cases) {
        control.setFlags(CommonDialog_Flags(c.flags));
        // The prefix of the expected string decides which of the two methods this case calls.
        if (QLatin1String(c.expected).startsWith(QLatin1String("Run")))
            EXPECT_FALSE(control.ShowRun().isValid());
        else
            EXPECT_FALSE(control.ShowRestart().isValid());
        // The assert stops the test on an empty list before takeLast runs. takeLast also removes
        // the entry, which leaves the list empty for the next case.
        ASSERT_FALSE(platform->systemCalls.isEmpty());
        EXPECT_EQ(platform->systemCalls.takeLast(), QLatin1String(c.expected)) << c.flags;
    }
    // Every earlier call was taken off the list, so only the shut-down call remains, with the
    // owner as its sole argument.
    control.ShowShutDown();
    EXPECT_EQ(platform->systemCalls, QStringList{QStringLiteral("ExitWindowsDialog(7)")});
}

TEST_F(SystemDialogsControl, FormatPassesItsArgumentsAndAnswersThePlatformsResult)
{
    // ShowFormat answers whatever result the platform gives, unchanged.
    platform->formatResult = SHFMT_CANCEL;
    EXPECT_EQ(control.ShowFormat(), -2);
    platform->formatResult = 0xFFFF;
    // The -1 is recorded as 4294967295, its unsigned 32-bit form. 0xFFFF is recorded as 65535.
    EXPECT_EQ(control.ShowFormat(1, -1, 0xFFFF), 0xFFFF);
    QVariant answer;
    platform->formatResult = SHFMT_NOFORMAT;
    // A by-name call with no arguments uses the same defaults (0,0,0), returns no error and puts
    // the platform's result in answer.
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowFormat", {}, &answer));
    EXPECT_EQ(answer, QVariant(-3));
    // The string "3" is converted to the number 3, and the omitted third argument defaults to 0,
    // which gives SHFormatDrive(7,2,3,0).
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowFormat", {2, QStringLiteral("3")}, &answer));
    EXPECT_EQ(platform->systemCalls, (QStringList{QStringLiteral("SHFormatDrive(7,0,0,0)"),
                                                  QStringLiteral("SHFormatDrive(7,1,4294967295,65535)"),
                                                  QStringLiteral("SHFormatDrive(7,0,0,0)"),
                                                  QStringLiteral("SHFormatDrive(7,2,3,0)")}));
    // "C:" cannot be converted to a number, so the call returns a TypeMismatch error.
    const std::optional<DialogError> error = DialogDispatch::call(&control, "ShowFormat", {QStringLiteral("C:")});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), DialogError::TypeMismatch);
    // The count is still 4, so a failed conversion happens before the platform is ever called.
    EXPECT_EQ(platform->systemCalls.size(), 4);
}

// The code in bits 8 to 11 picks the target; codes 3 to 9 are settings
// pages started by command line and never reach the property sheet.
TEST_F(SystemDialogsControl, ObjectPropertiesCodeChoosesTheTarget)
{
    // Only the printer and file targets receive this name. The system target drops it, and the
    // settings pages receive neither the name nor the tab.
    const QString name = QStringLiteral("/tmp/ventas.txt");
    const QString tab = QStringLiteral("General");
    const struct {
        std::int32_t flags;
        QString expected;
    } cases[] = {
        {ObjProp_System, systemProperties},
        {0xA00, systemProperties},
        {0xF00, systemProperties},
        {ObjProp_Printer, QStringLiteral("SHObjectProperties(7,1,[/tmp/ventas.txt],[General])")},
        {ObjProp_File | 0xFF, QStringLiteral("SHObjectProperties(7,2,[/tmp/ventas.txt],[General])")},
        {ObjProp_Mouse, mouseSettings},
        {ObjProp_Locale, QStringLiteral("WinExec([rundll32.exe shell32.dll,Control_RunDLL intl.cpl,,0],1)")},
        {ObjProp_MMedia, QStringLiteral("WinExec([rundll32.exe shell32.dll,Control_RunDLL mmsys.cpl,,0],1)")},
        {ObjProp_TimeDate, QStringLiteral("WinExec([rundll32.exe shell32.dll,Control_RunDLL timedate.cpl,,0],1)")},
        {ObjProp_Network, QStringLiteral("WinExec([rundll32.exe shell32.dll,Control_RunDLL netcpl.cpl,,0],1)")},
        {ObjProp_Screen, QStringLiteral("WinExec([rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,0],1)")},
        {ObjProp_Internet, QStringLiteral("WinExec([rundll32.exe shell32.dll,Control_RunDLL inetcpl.cpl,,0],1)")},
    };
    for (const auto& c : cases) {
        control.setFlags(CommonDialog_Flags(c.flags));
        EXPECT_FALSE(control.ShowObjectProp(name, tab).isValid());
        // The size is checked before takeFirst, so each case must make exactly one call and leaves
        // the list empty for the next.
        ASSERT_EQ(platform->systemCalls.size(), 1) << c.flags;
        EXPECT_EQ(platform->systemCalls.takeFirst(), c.expected) << c.flags;
    }
}

TEST_F(SystemDialogsControl, ASettingsPageThatCannotStartRaisesTheLaunchersError)
{
    // The mouse code sends ShowObjectProp to the launcher, whose result launchResult sets.
    control.setFlags(ObjProp_Mouse);
    const struct {
        std::uint32_t launcher;
        int number;
    } cases[] = {{ERROR_FILE_NOT_FOUND, DialogError::FileNotFound},
                 {ERROR_PATH_NOT_FOUND, DialogError::FileNotFound},
                 {WINEXEC_OUT_OF_RESOURCES, DialogError::OutOfMemory},
                 {ERROR_BAD_FORMAT, DialogError::InvalidArgument}};
    for (const auto& c : cases) {
        platform->launchResult = c.launcher;
        try {
            // Called directly, the method throws DialogError, so ADD_FAILURE runs only if nothing
            // was thrown.
            control.ShowObjectProp();
            ADD_FAILURE() << c.launcher;
        } catch (const DialogError& error) {
            EXPECT_EQ(error.number(), c.number) << c.launcher;
        }
        // By name, the same failure comes back as a returned error instead of a throw.
        const std::optional<DialogError> byName = DialogDispatch::call(&control, "ShowObjectProp", {});
        ASSERT_TRUE(byName);
        EXPECT_EQ(byName->number(), c.number);
    }
    // A launcher result above WINEXEC_LAST_ERROR is taken as a start and raises nothing.
    platform->launchResult = WINEXEC_LAST_ERROR + 1;
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowObjectProp", {}));
}

TEST_F(SystemDialogsControl, ByNameCallsTakeTheirOptionalArguments)
{
    control.setFlags(ObjProp_File);
    // Arguments left out of a by-name call become empty, both the name and the tab.
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowObjectProp", {QStringLiteral("/etc/hosts")}));
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowObjectProp", {QStringLiteral("/etc/hosts"), QStringLiteral("Permisos")}));
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowObjectProp"));
    for (const char* method : {"ShowRun", "ShowRestart", "ShowShutDown"}) {
        // answer is preset to 1 so the check can show that the call resets it to an invalid
        // QVariant. These three methods answer nothing.
        QVariant answer = 1;
        EXPECT_FALSE(DialogDispatch::call(&control, method, {}, &answer)) << method;
        EXPECT_FALSE(answer.isValid()) << method;
    }
    EXPECT_EQ(platform->systemCalls.mid(0, 3),
              (QStringList{QStringLiteral("SHObjectProperties(7,2,[/etc/hosts],[])"),
                           QStringLiteral("SHObjectProperties(7,2,[/etc/hosts],[Permisos])"),
                           QStringLiteral("SHObjectProperties(7,2,[],[])")}));
    // Six calls: the three property sheets, then Run, Restart and ShutDown.
    EXPECT_EQ(platform->systemCalls.size(), 6);
}

TEST_F(SystemDialogsControl, ActionRunsEachSystemDialogWithItsDefaults)
{
    // Worked through 0x312: bits 8 to 11 are 3 (mouse page), bits 4 to 7 are 1 (Run's 1), and the
    // low three bits are 2 (Restart's 2).
    control.setFlags(CommonDialog_Flags(0x312));
    const struct {
        int action;
        QString expected;
    } cases[] = {
        {cdlgFormat, QStringLiteral("SHFormatDrive(7,0,0,0)")},
        {cdlgObjectProp, mouseSettings},
        {cdlgRestart, QStringLiteral("RestartDialog(7,[Escriba el programa],2)")},
        {cdlgRun, QStringLiteral("RunFileDlg(7,0x7100,null,[Ejecutar],[Escriba el programa],1)")},
        {cdlgShutDown, QStringLiteral("ExitWindowsDialog(7)")},
    };
    for (const auto& c : cases) {
        // Setting Action runs the matching dialog with the control's current properties and
        // returns no error. Each case leaves exactly one recorded call.
        EXPECT_FALSE(DialogDispatch::set(&control, "Action", c.action)) << c.action;
        ASSERT_EQ(platform->systemCalls.size(), 1) << c.action;
        EXPECT_EQ(platform->systemCalls.takeFirst(), c.expected);
    }
}
