/*
 * Tests ObjectFactory, which creates registered classes by name or class identifier and wraps them
 * in AutomationObject handles that call members and properties by name. Before each ByName test,
 * the fixture registers the libraries TASQUEL_LIBRARY and PENDRIX_LIBRARY into a ScratchRegistry,
 * so creation reads only that scratch registry. The last test writes registry text by hand to make
 * creation fail at each step. Errors are compared through errorOf and expectFailures.
 */
#include "ScratchRegistry.h"
#include "fixtures/ModalWindow.h"

#include "FailingCalls.h"
#include "automation/CallError.h"
#include "automation/ObjectFactory.h"

#include <QColorDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Automation;

namespace {

// Reads one Q_CLASSINFO entry by name from the object's meta-object, here the ClassId that the
// library's class declares.
QString classInfo(const QObject* object, const char* name)
{
    const QMetaObject* meta = object->metaObject();
    return QString::fromLatin1(meta->classInfo(meta->indexOfClassInfo(name)).value());
}

// Both libraries registered in the test's own registry by their own entry
// points; this program links neither.
class ByName : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ASSERTs stop the test when registration fails, since every ByName test creates a
        // registered class.
        ASSERT_TRUE(ScratchRegistry::registerLibrary(TASQUEL_LIBRARY));
        ASSERT_TRUE(ScratchRegistry::registerLibrary(PENDRIX_LIBRARY));
    }

    // Members are constructed before SetUp runs, so registration already writes into the scratch
    // folder.
    ScratchRegistry registry;
};

} // namespace

TEST_F(ByName, NkMySQLIsCreatedByNameOrIdentifierAndCalledByName)
{
    ASSERT_TRUE(ObjectFactory::isRegistered(QStringLiteral("Tasquel.nkMySQL")));
    // The handle keeps the name it was created from, as progId shows.
    const AutomationObject library = ObjectFactory::create(QStringLiteral("Tasquel.nkMySQL"));
    EXPECT_EQ(library.progId(), QStringLiteral("Tasquel.nkMySQL"));

    // GetToken answers "a" and writes "b;c" back to its first argument, so by-reference arguments
    // also return through a library's class.
    QVariantList arguments{QStringLiteral("a;b;c"), QStringLiteral(";")};
    EXPECT_EQ(library.call(QStringLiteral("GetToken"), arguments), QVariant(QStringLiteral("a")));
    EXPECT_EQ(arguments.at(0), QVariant(QStringLiteral("b;c"))) << "GetToken cuts its text argument";

    // The identifier read from the created object's class info, in lower case, creates the same
    // class, so identifiers match in any case.
    const QString classId = classInfo(library.object(), "ClassId");
    const AutomationObject byId = ObjectFactory::create(classId.toLower());
    EXPECT_EQ(byId.call(QStringLiteral("SinEspacios"), {QStringLiteral(" x ")}), QVariant(QStringLiteral("x")));
}

TEST_F(ByName, CallsThroughTheLibraryFailWithTheCallersNumbers)
{
    const AutomationObject library = ObjectFactory::create(QStringLiteral("Tasquel.nkMySQL"));
    // Errors on calls into the library keep the caller's numbers, and their source is the name the
    // class was created by.
    expectFailures({
        {"no such method", [&] { library.call(QStringLiteral("GetTokens"), {1}); }, ErrorMemberNotFound,
         DISP_E_MEMBERNOTFOUND},
        {"too few arguments", [&] { library.call(QStringLiteral("GetToken"), {QStringLiteral("a")}); },
         ErrorTypeMismatch, DISP_E_BADPARAMCOUNT},
        {"a word for a flag",
         [&] { library.call(QStringLiteral("GetToken"), {QStringLiteral("a"), QStringLiteral(";"), u"maybe"_qs}); },
         ErrorTypeMismatch, DISP_E_TYPEMISMATCH},
        {"text for a connection",
         [&] { library.call(QStringLiteral("ExisteTabla"), {QStringLiteral("DSN=x"), QStringLiteral("t")}); },
         ErrorTypeMismatch, DISP_E_TYPEMISMATCH},
    }, QStringLiteral("Tasquel.nkMySQL"));
}

TEST_F(ByName, TheDialogControlIsCreatedOnAFormAndRunsTheRealColourDialog)
{
    QWidget form;
    // Given a form, the created object is parented to it.
    const AutomationObject control = ObjectFactory::create(QStringLiteral("Pendrix.cdg"), &form);
    EXPECT_EQ(control.object()->parent(), &form);

    control.setProperty(QStringLiteral("DialogTitle"), QStringLiteral("Colours"));
    control.setProperty(QStringLiteral("Flags"), 1); // cdlCCRGBInit: start from RGBResult
    // RGBResult keeps red in its lowest byte: 0x0000FF opens the dialog on red, and the picked
    // colour 0x12, 0x34, 0x56 reads back as 0x563412.
    control.setProperty(QStringLiteral("RGBResult"), 0x0000FF);
    EXPECT_EQ(control.property(QStringLiteral("DialogTitle")), QVariant(QStringLiteral("Colours")));
    // Reading "flags" in lower case reaches the same Flags property.
    EXPECT_EQ(control.property(QStringLiteral("flags")).toInt(), 1);

    QColor start;
    // The handler sees the dialog that ShowColor opens; it records the starting colour and accepts
    // a new one.
    whenModal<QColorDialog>([&](QColorDialog& dialog) {
        start = dialog.currentColor();
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    control.call(QStringLiteral("ShowColor"));
    EXPECT_EQ(start, QColor(Qt::red));
    EXPECT_EQ(control.property(QStringLiteral("RGBResult")), QVariant(0x563412));
}

// The control's members reached by name keep their error rather than throw
// it; the caller by name still gets it, and only from the call that raised
// it.
TEST_F(ByName, TheControlsOwnErrorsReachTheCallerByName)
{
    QWidget form;
    const AutomationObject control = ObjectFactory::create(QStringLiteral("Pendrix.cdg"), &form);
    control.setProperty(QStringLiteral("CancelError"), true);
    // With CancelError true, rejecting the dialog raises the control's error. It reaches the
    // caller with DISP_E_EXCEPTION and with the created name as its source.
    whenModal<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    const CallError cancelled = errorOf([&] { control.call(QStringLiteral("ShowColor")); });
    EXPECT_EQ(cancelled.number(), 32755);
    EXPECT_EQ(cancelled.description(), QStringLiteral("Cancel was selected."));
    EXPECT_EQ(cancelled.status(), DISP_E_EXCEPTION);
    EXPECT_EQ(cancelled.source(), QStringLiteral("Pendrix.cdg"));

    // DialogTitle was never set in this test, so it reads as empty text, and the read throws
    // nothing.
    EXPECT_EQ(control.property(QStringLiteral("DialogTitle")), QVariant(QString()));
    control.setProperty(QStringLiteral("CancelError"), false);
    whenModal<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    // With CancelError false, the same rejection returns without error.
    EXPECT_NO_THROW(control.call(QStringLiteral("ShowColor")));
}

TEST_F(ByName, TheLastHandleDestroysTheObjectAndAParentMayDestroyItFirst)
{
    // The QPointer turns null once the object is destroyed, which shows it lived until both
    // handles were gone.
    QPointer<QObject> object;
    {
        const AutomationObject library = ObjectFactory::create(QStringLiteral("Tasquel.nkMySQL"));
        object = library.object();
        const AutomationObject copy = library;
    }
    EXPECT_TRUE(object.isNull());

    // Deleting the form destroys its child, after which the handle holds null and calls fail with
    // ErrorObjectNotSet.
    auto* form = new QWidget;
    const AutomationObject control = ObjectFactory::create(QStringLiteral("Pendrix.cdg"), form);
    delete form;
    EXPECT_EQ(control.object(), nullptr);
    EXPECT_EQ(errorOf([&] { control.call(QStringLiteral("ShowColor")); }).number(), ErrorObjectNotSet);
}

TEST(CreatingByName, FailsWithCannotCreateAndTheReason)
{
    // Nothing is registered here; each case overwrites the scratch user's file with its own text.
    const ScratchRegistry registry;
    const QByteArray missingLibrary = "[Sample.Missing]\nClassId={00000000-0000-0000-0000-0000000000A1}\n"
                                      "Library=/nonexistent/libSample.so\n";
    const QByteArray noEntryPoints = "[Sample.Plain]\nClassId={00000000-0000-0000-0000-0000000000A2}\nLibrary="
                                     + QByteArray(CLIENT_LIBRARY) + "\n";
    const QByteArray unservedClass = "[Sample.Unserved]\nClassId={00000000-0000-0000-0000-0000000000A3}\nLibrary="
                                     + QByteArray(TASQUEL_LIBRARY) + "\n";
    // Each case stops creation at a different step, and the description must name what failed. The
    // steps are: an unknown name, a library file that does not load, a library without
    // DllGetClassObject, a library that does not serve the class identifier, and a group header
    // that is never closed.
    const struct {
        QByteArray registryText;
        const char* name;
        HRESULT status;
        const char* mentioned;
    } cases[] = {
        {missingLibrary, "Sample.Nothing", REGDB_E_CLASSNOTREG, "Sample.Nothing"},
        {missingLibrary, "Sample.Missing", E_MODULENOTFOUND, "/nonexistent/libSample.so"},
        {noEntryPoints, "Sample.Plain", E_PROCNOTFOUND, "DllGetClassObject"},
        {unservedClass, "Sample.Unserved", CLASS_E_CLASSNOTAVAILABLE, "{00000000-0000-0000-0000-0000000000A3}"},
        {"[Sample.Broken\nClassId={00000000-0000-0000-0000-0000000000A4}\n", "Sample.Broken", REGDB_E_READREGDB,
         "classes.ini"},
    };
    for (const auto& c : cases) {
        registry.write(c.registryText);
        const CallError error = errorOf([&] { ObjectFactory::create(QLatin1String(c.name)); });
        // Every cause shares ErrorCannotCreate, and only the status and the description tell them
        // apart.
        EXPECT_EQ(error.number(), ErrorCannotCreate) << c.name;
        EXPECT_EQ(error.status(), c.status) << c.name;
        EXPECT_TRUE(error.description().contains(QLatin1String(c.mentioned))) << qPrintable(error.description());
    }
    // While the registry holds the last case's unreadable text, isRegistered answers false instead
    // of throwing.
    EXPECT_FALSE(ObjectFactory::isRegistered(QStringLiteral("Sample.Nothing")));
}
