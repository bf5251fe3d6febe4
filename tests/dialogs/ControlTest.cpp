/*
 * Exercises cdg through Qt's meta-object system and through DialogDispatch. It checks initial
 * property values and round trips by name, and how IconSize settles on 16 or 32. It checks
 * enumeration metadata and that Action opens the dialog of its number. It also checks how dialog
 * errors reach callers by name compared with C++ callers, and that the control keeps a fixed size
 * on a form. All tests use the recording platform, so no real dialog opens.
 */
#include "pendrix/DialogDispatch.h"
#include "pendrix/cdg.h"
#include "pendrix/DialogError.h"

#include "ErrorNumber.h"
#include "RecordingDialogPlatform.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

class Control : public ::testing::Test {
protected:
    std::shared_ptr<RecordingDialogPlatform> platform = std::make_shared<RecordingDialogPlatform>();
    cdg control{platform};

    // Adds up every kind of recorded dialog, so zero means nothing was shown.
    std::size_t dialogsShown() const
    {
        return platform->fileDialogs.size() + platform->colorDialogs.size() + platform->fontDialogs.size();
    }
};

// other always differs from initial, so a setter that writes to the wrong property shows up when
// read back.
struct PropertyValue {
    const char* name;
    QVariant initial;
    QVariant other;
};

// Every stored property, read and written by name as dispatch callers do.
const PropertyValue properties[] = {
    {"CancelError", false, true},
    {"hOwner", 0, 0x1234},
    {"flags", 0, 0x13},
    {"DialogTitle", QString(), QStringLiteral("Abrir")},
    {"DialogPrompt", QString(), QStringLiteral("Elija")},
    {"AppName", QString(), QStringLiteral("Ventas")},
    {"hIcon", 0, 77},
    {"Bold", false, true},
    {"FontName", QString(), QStringLiteral("DejaVu Sans")},
    {"FontSize", 0, 12},
    {"Italic", false, true},
    {"StrikeThru", false, true},
    {"Underline", false, true},
    {"DefaultExt", QString(), QStringLiteral("txt")},
    {"FileName", QString(), QStringLiteral("/tmp/a.txt")},
    {"FileTitle", QString(), QStringLiteral("a.txt")},
    {"Filter", QString(), QStringLiteral("Text|*.txt")},
    {"FilterIndex", 0, 2},
    {"InitDir", QString(), QStringLiteral("/tmp")},
    {"IconSize", 32, 16},
    {"HelpCommand", 0, 0x105},
    {"HelpFile", QString(), QStringLiteral("ventas.hlp")},
    {"HelpKey", 0, 42},
    {"RGBResult", 0, 0x00FF00},
};

} // namespace

TEST_F(Control, PropertiesStartFromTheirInitialValues)
{
    for (const PropertyValue& p : properties) {
        const QVariant value = control.property(p.name);
        ASSERT_TRUE(value.isValid()) << p.name;
        // Integer-typed expectations are compared as numbers, so a property held in an enumeration
        // type still matches a plain int.
        if (p.initial.typeId() == QMetaType::Int)
            EXPECT_EQ(value.toInt(), p.initial.toInt()) << p.name;
        else
            EXPECT_EQ(value, p.initial) << p.name;
    }
}

// Each property keeps its own value: writing all of them and reading them
// back shows a setter that stores into another property's place.
TEST_F(Control, EveryPropertyKeepsWhatIsWritten)
{
    // DialogDispatch::set returns an empty optional on success and a DialogError on failure.
    for (const PropertyValue& p : properties)
        ASSERT_FALSE(DialogDispatch::set(&control, p.name, p.other)) << p.name;
    for (const PropertyValue& p : properties) {
        if (p.other.typeId() == QMetaType::Int)
            EXPECT_EQ(control.property(p.name).toInt(), p.other.toInt()) << p.name;
        else
            EXPECT_EQ(control.property(p.name), p.other) << p.name;
    }
}

TEST_F(Control, IconSizeSettlesOnSixteenOrThirtyTwo)
{
    EXPECT_EQ(control.IconSize(), IconSizeLarge);

    // setIconSize takes its argument by reference: 20 is neither 16 nor 32, so both the stored
    // value and the caller's variable become 32.
    auto twenty = CommonDialog_IconSize(20);
    control.setIconSize(twenty);
    EXPECT_EQ(twenty, IconSizeLarge) << "the caller's variable receives the replacement";
    EXPECT_EQ(control.IconSize(), IconSizeLarge);

    auto small = IconSizeSmall;
    control.setIconSize(small);
    EXPECT_EQ(control.IconSize(), IconSizeSmall);

    // 0 also settles on 32.
    control.setProperty("IconSize", 0);
    EXPECT_EQ(control.property("IconSize").toInt(), 32);

    // By name too, the caller's variable receives the replacement, in its
    // own type; a setter that keeps its argument leaves the variable as it
    // was, even where the write converted it.
    const struct {
        const char* property;
        QVariant written;
        QVariant after;
    } byName[] = {{"IconSize", 20, 32}, {"FontSize", 12.7, 12.7}};
    for (const auto& c : byName) {
        QVariant variable = c.written;
        ASSERT_FALSE(DialogDispatch::set(&control, c.property, variable)) << c.property;
        EXPECT_EQ(variable, c.after) << c.property << " left " << variable.toString().toStdString();
    }
}

TEST_F(Control, EnumerationPropertiesHoldAnyNumber)
{
    // Any number is kept, named or not. cdlOFNNoReadOnlyReturn is -32768, so read back as unsigned
    // it is 0xFFFF8000.
    control.setProperty("flags", 0x7FFF0001);
    EXPECT_EQ(control.flags(), 0x7FFF0001);
    control.setProperty("flags", int(cdlOFNNoReadOnlyReturn));
    EXPECT_EQ(std::uint32_t(control.flags()), 0xFFFF8000u);
    control.setProperty("HelpCommand", 999);
    EXPECT_EQ(control.HelpCommand(), 999);
}

TEST(Enumerations, CarryTheirNamesAndValues)
{
    struct Member {
        const char* enumeration;
        const char* name;
        std::int64_t value;
    };
    // Some enumerations give two names the same value, such as HelpContents and HelpIndex (both
    // 3). Lookup is by name, so each name must still resolve.
    const Member members[] = {
        {"CommonDialog_Actions", "cdlgOpen", 1},
        {"CommonDialog_Actions", "cdlgFormat", 9},
        {"CommonDialog_Actions", "cdlgShutDown", 14},
        {"CommonDialog_IconSize", "IconSizeSmall", 16},
        {"CommonDialog_IconSize", "IconSizeLarge", 32},
        {"CommonDialog_HelpCommand", "HelpCommandHelp", 0x102},
        {"CommonDialog_HelpCommand", "HelpContents", 3},
        {"CommonDialog_HelpCommand", "HelpIndex", 3},
        {"CommonDialog_HelpCommand", "HelpSetIndex", 5},
        {"CommonDialog_HelpCommand", "HelpSetWinPos", 0x203},
        {"CommonDialog_Flags", "cdlOFNNoReadOnlyReturn", -32768},
        {"CommonDialog_Flags", "cdlCFWYSIWYG", -32768},
        {"CommonDialog_Flags", "cdlCCRGBInit", 0x1},
        {"CommonDialog_Flags", "cdlPDUseDevModeCopies", 0x40000},
        {"CommonDialog_Flags", "Run_NoLable", 0x80},
        {"CommonDialog_Flags", "ObjProp_Internet", 0x900},
        {"CommonDialog_Flags", "Folder_INCLUDEFILES", 0x4001},
    };
    const QMetaObject& meta = Pendrix::staticMetaObject;
    for (const Member& m : members) {
        const QMetaEnum enumeration = meta.enumerator(meta.indexOfEnumerator(m.enumeration));
        bool found = false;
        EXPECT_EQ(enumeration.keyToValue(m.name, &found), m.value) << m.name;
        EXPECT_TRUE(found) << m.name;
    }

    const QMetaEnum flags = meta.enumerator(meta.indexOfEnumerator("CommonDialog_Flags"));
    // The key count and the keys at positions 0, 17 and 75 pin the declaration order of
    // CommonDialog_Flags.
    ASSERT_EQ(flags.keyCount(), 76);
    EXPECT_STREQ(flags.key(0), "cdlOFNAllowMultiselect");
    EXPECT_STREQ(flags.key(17), "cdlCCFullOpen");
    EXPECT_STREQ(flags.key(75), "Folder_INCLUDEFILES");
    EXPECT_EQ(meta.enumerator(meta.indexOfEnumerator("CommonDialog_Actions")).keyCount(), 14);
    EXPECT_EQ(meta.enumerator(meta.indexOfEnumerator("CommonDialog_HelpCommand")).keyCount(), 14);
}

TEST_F(Control, ActionOutsideOneToFourteenDoesNothing)
{
    // Each value lies outside 1 to 14. Neither the dispatch write nor the C++ setter reports
    // anything, and no dialog opens.
    for (int value : {0, 15, -1, 1000}) {
        EXPECT_FALSE(DialogDispatch::set(&control, "Action", value)) << value;
        EXPECT_NO_THROW(control.setAction(CommonDialog_Actions(value))) << value;
    }
    EXPECT_EQ(dialogsShown(), 0u);
}

TEST_F(Control, ActionRunsTheDialogOfItsNumber)
{
    // Open and Save both go to the file dialog, which is told apart only by its save flag.
    control.setAction(cdlgOpen);
    control.setAction(cdlgSave);
    ASSERT_EQ(platform->fileDialogs.size(), 2u);
    EXPECT_FALSE(platform->fileDialogs[0].save);
    EXPECT_TRUE(platform->fileDialogs[1].save);
    control.setAction(cdlgColor);
    EXPECT_EQ(platform->colorDialogs.size(), 1u);
    control.setAction(cdlgFont);
    EXPECT_EQ(platform->fontDialogs.size(), 1u);
}

// Errors of the dialog reach callers of the Action setter and of the
// methods by name as a failed call, with the control's number and text.
TEST_F(Control, DispatchCallersReceiveTheControlsErrors)
{
    control.setCancelError(true);
    // Writing Action and calling ShowColor by name both give the cancel error with its number and
    // text.
    for (const std::optional<DialogError>& error :
         {DialogDispatch::set(&control, "Action", int(cdlgColor)), DialogDispatch::call(&control, "ShowColor")}) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), DialogError::Cancelled);
        EXPECT_EQ(error->description(), QStringLiteral("Cancel was selected."));
    }

    // A successful write after a failed one returns no error, so errors do not linger in dispatch
    // results.
    EXPECT_FALSE(DialogDispatch::set(&control, "DialogTitle", QStringLiteral("Color")))
        << "a write that cannot fail reports no earlier error";

    control.setCancelError(false);
    EXPECT_FALSE(DialogDispatch::call(&control, "ShowColor"));

    // A method name the control lacks gives Unsupported.
    const std::optional<DialogError> missing = DialogDispatch::call(&control, "ShowPageSetup");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number(), DialogError::Unsupported);
}

// Qt's own calls by name run the control inside Qt's code, which a C++
// exception must not cross (from the event loop it ends the process), so
// the control keeps the error for the caller to read. C++ callers of _cdg
// still get it thrown.
TEST_F(Control, QtsByNameCallsKeepTheErrorThatCppCallsThrow)
{
    control.setCancelError(true);
    // These flags with this launch result make the object-properties action fail to start, giving
    // notStarted(ERROR_FILE_NOT_FOUND).
    control.setFlags(ObjProp_Mouse);
    platform->launchResult = ERROR_FILE_NOT_FOUND;
    // Calling through the _cdg reference takes the C++ path, which throws.
    _cdg& cpp = control;
    const struct {
        const char* member;
        std::function<void()> byName;
        std::function<void()> inCpp;
        DialogError error;
    } cases[] = {
        {"Action", [&] { control.setProperty("Action", int(cdlgObjectProp)); },
         [&] { cpp.setAction(cdlgObjectProp); }, DialogError::notStarted(ERROR_FILE_NOT_FOUND)},
        {"ShowColor", [&] { QMetaObject::invokeMethod(&control, "ShowColor"); }, [&] { cpp.ShowColor(); },
         DialogError::cancelled()},
    };
    for (const auto& c : cases) {
        EXPECT_NO_THROW(c.byName()) << c.member;
        // The by-name call throws nothing. It leaves the number and text in LastErrorNumber and
        // LastErrorDescription, and the C++ call throws the same number.
        EXPECT_EQ(control.property("LastErrorNumber").toInt(), c.error.number()) << c.member;
        EXPECT_EQ(control.property("LastErrorDescription").toString(), c.error.description()) << c.member;
        EXPECT_EQ(errorNumber(c.inCpp), c.error.number()) << c.member;
    }

    // The next call by name starts without the error.
    control.setCancelError(false);
    // A successful by-name call clears the kept error.
    QMetaObject::invokeMethod(&control, "ShowColor");
    EXPECT_EQ(control.LastErrorNumber(), 0);
    EXPECT_EQ(control.LastErrorDescription(), QString());
}

TEST_F(Control, KeepsItsSizeOnTheForm)
{
    QWidget form;
    cdg onForm(platform, &form);
    // The size is 480 by 465 twips in pixels, for example 32 by 31 at 96 dpi (480 × 96 / 1440 =
    // 32).
    const QSize fixed(int(std::lround(480 * onForm.logicalDpiX() / 1440.0)),
                      int(std::lround(465 * onForm.logicalDpiY() / 1440.0)));
    form.show();
    // Both resize and setGeometry are tried, with sizes larger than, smaller than and close to the
    // fixed one; each leaves the size unchanged.
    for (const QSize& asked : {QSize(200, 300), QSize(1, 1), QSize(32, 32)}) {
        onForm.resize(asked);
        EXPECT_EQ(onForm.size(), fixed);
        onForm.setGeometry(QRect(QPoint(5, 5), asked));
        EXPECT_EQ(onForm.size(), fixed);
    }
}
