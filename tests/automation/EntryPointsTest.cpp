// The entry points of the built libraries, loaded by path from a program
// that links neither of them.
#include "AutomationLibrary.h"
#include "ScopedVariable.h"
#include "automation/ClassRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace Automation;

namespace {

// A function-local static, so the library is loaded once on first use and that one instance serves
// every test in the program. Objects or locks a test leaves behind would therefore show up in a
// later test's canUnloadNow checks.
const AutomationLibrary& schemaLibrary()
{
    static const AutomationLibrary library(QStringLiteral(TASQUEL_LIBRARY));
    return library;
}

const AutomationLibrary& dialogLibrary()
{
    static const AutomationLibrary library(QStringLiteral(PENDRIX_LIBRARY));
    return library;
}

// Looks the entry up by name on the object's dynamic meta-object. If the name is absent, the index
// is -1 and the value comes back empty, so a comparison against a registry field fails instead of
// crashing.
QString classInfo(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    return QString::fromUtf8(meta->classInfo(meta->indexOfClassInfo(name)).value());
}

// Each test registers into a data folder of its own, with no system files.
class EntryPointsTest : public ::testing::Test {
protected:
    // Reads the registry through a default-constructed ClassRegistry, which these tests expect to
    // find the file under the fixture's XDG_DATA_HOME. If the lookup fails, it records a non-fatal
    // failure tagged with the progId and returns an empty ClassEntry, so the caller keeps running
    // on blank fields.
    ClassEntry registered(const QString& progId) const
    {
        // Starts as a failure code, so a find that never writes the status still fails the check
        // below.
        HRESULT status = E_FAIL;
        const std::optional<ClassEntry> entry = ClassRegistry().find(progId, &status);
        EXPECT_EQ(status, S_OK) << progId.toStdString();
        return entry.value_or(ClassEntry{});
    }
    // Registers the library first, so that the progId can be resolved to a class id, then asks
    // that same library for the factory. The result may be null; callers check it with ASSERT_TRUE
    // before using it.
    ClassFactory* factoryOf(const AutomationLibrary& library, const QString& progId) const
    {
        EXPECT_EQ(library.registerServer(), S_OK);
        return library.factory(registered(progId).classId);
    }

    // Declared before the variables that use it: members are built in declaration order, so the
    // folder exists when filePath is called. It is also destroyed last, after the environment has
    // been put back.
    QTemporaryDir folder_;
    ScopedVariable home_{"XDG_DATA_HOME", folder_.filePath(QStringLiteral("home"))};
    // Points the system data path at a folder that these tests never create, so no registry
    // outside the temporary folder is read.
    ScopedVariable dirs_{"XDG_DATA_DIRS", folder_.filePath(QStringLiteral("system"))};
    // An empty value unsets the variable, so a setting in the outer environment cannot change
    // where these tests read or write.
    ScopedVariable chosen_{"AUTOMATION_REGISTRY", QString()};
};

// readelf -d prints the dynamic section, whose NEEDED lines name the shared libraries the program
// links.
TEST(TestProgram, LinksNeitherLibrary)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString dynamic = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    // Requiring at least one NEEDED line shows that readelf really ran and printed the section.
    // Without it, the two absence checks below would pass on empty output.
    ASSERT_TRUE(dynamic.contains(QStringLiteral("NEEDED")));
    EXPECT_FALSE(dynamic.contains(QStringLiteral("libTasquel"))) << dynamic.toStdString();
    EXPECT_FALSE(dynamic.contains(QStringLiteral("libPendrix"))) << dynamic.toStdString();
}

TEST_F(EntryPointsTest, RegisterWritesEveryClassWithTheLibrarysAbsolutePath)
{
    ASSERT_EQ(schemaLibrary().registerServer(), S_OK);
    ASSERT_EQ(dialogLibrary().registerServer(), S_OK);
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("home/automation/classes.ini"))));

    // The dialog class needs a QWidget parent (see the E_INVALIDARG cases further down). It is
    // declared before the loop, so each object made in the loop is deleted before the form.
    QWidget form;
    const struct {
        const AutomationLibrary& library;
        QString progId;
        QObject* parent;
    } cases[] = {{schemaLibrary(), QStringLiteral("Tasquel.nkMySQL"), nullptr},
                 {dialogLibrary(), QStringLiteral("Pendrix.cdg"), &form}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progId.toStdString());
        const ClassEntry entry = registered(c.progId);
        EXPECT_EQ(entry.library, c.library.path());
        EXPECT_TRUE(QDir::isAbsolutePath(entry.library));
        ClassFactory* factory = c.library.factory(entry.classId);
        ASSERT_NE(factory, nullptr);
        QObject* object = nullptr;
        ASSERT_EQ(factory->CreateInstance(c.parent, &object), S_OK);
        // Takes ownership of the object. It goes out of scope at the end of each pass, before the
        // form, so the dialog object is deleted first and leaves the form's child list itself.
        const std::unique_ptr<QObject> made(object);
        // What was written is what the class says of itself.
        EXPECT_EQ(entry.progId, classInfo(*object, "ProgId"));
        EXPECT_EQ(entry.classId, classInfo(*object, "ClassId"));
        EXPECT_EQ(entry.interfaceId, classInfo(*object, "InterfaceId"));
        EXPECT_EQ(entry.interfaceName, classInfo(*object, "InterfaceName"));
        EXPECT_FALSE(entry.interfaceName.isEmpty());
    }
    // Registering again changes nothing.
    ASSERT_EQ(schemaLibrary().registerServer(), S_OK);
    // Two entries with both progIds found means each library wrote exactly one class, and the
    // second registerServer replaced its entry instead of adding another.
    EXPECT_EQ(ClassRegistry().entries().size(), 2);
}

TEST_F(EntryPointsTest, UnregisteringOneLibraryLeavesTheOthersClasses)
{
    ClassRegistry registry;
    // An entry from another library, added before either library registers, so it must survive
    // both libraries' unregisters.
    const ClassEntry foreign{QStringLiteral("Other.Thing"), QStringLiteral("{0D0D0D0D-0000-4000-8000-000000000001}"),
                             QStringLiteral("/opt/other/libOther.so"), {}, {}};
    ASSERT_EQ(registry.add({foreign}), S_OK);
    ASSERT_EQ(schemaLibrary().registerServer(), S_OK);
    ASSERT_EQ(dialogLibrary().registerServer(), S_OK);

    EXPECT_EQ(schemaLibrary().unregisterServer(), S_OK);
    HRESULT status = S_OK;
    EXPECT_FALSE(registry.find(QStringLiteral("Tasquel.nkMySQL"), &status));
    EXPECT_EQ(status, REGDB_E_CLASSNOTREG);
    EXPECT_EQ(registered(QStringLiteral("Pendrix.cdg")).library, dialogLibrary().path());
    // A second unregister of a library that is no longer registered still returns S_OK.
    EXPECT_EQ(schemaLibrary().unregisterServer(), S_OK);

    EXPECT_EQ(dialogLibrary().unregisterServer(), S_OK);
    ASSERT_EQ(registry.entries().size(), 1);
    EXPECT_EQ(registry.entries().at(0).progId, foreign.progId);
}

TEST_F(EntryPointsTest, RegisteringIntoADamagedRegistryFails)
{
    const QString file = folder_.filePath(QStringLiteral("home/automation/classes.ini"));
    // Nothing has created the registry folder yet in this test, so it is made here before the file
    // is written.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A section header with no closing bracket, so the file cannot be parsed.
    damaged.write("[Tasquel.nkMySQL\n");
    damaged.close();
    EXPECT_EQ(schemaLibrary().registerServer(), SELFREG_E_CLASS);
    // The other library fails too, on unregistering, so both libraries check the file before
    // changing it.
    EXPECT_EQ(dialogLibrary().unregisterServer(), SELFREG_E_CLASS);
}

TEST_F(EntryPointsTest, GetClassObjectServesOnlyTheLibrarysOwnClasses)
{
    ASSERT_EQ(schemaLibrary().registerServer(), S_OK);
    ASSERT_EQ(dialogLibrary().registerServer(), S_OK);
    const QByteArray schemaId = registered(QStringLiteral("Tasquel.nkMySQL")).classId.toUtf8();
    // Lower-cased copy of the same id; the table below expects it to be served as well, so ids are
    // matched without regard to case.
    const QByteArray schemaIdInSmallLetters = schemaId.toLower();
    const QByteArray dialogId = registered(QStringLiteral("Pendrix.cdg")).classId.toUtf8();
    const QByteArray otherInterface = "{00000000-0000-0000-C000-000000000046}";

    void* factory = nullptr;
    const struct {
        const char* name;
        const char* classId;
        const char* interfaceId;
        void** factory;
        HRESULT status;
    } cases[] = {
        {"own class", schemaId.constData(), IID_IClassFactory, &factory, S_OK},
        {"own class in small letters", schemaIdInSmallLetters.constData(), IID_IClassFactory, &factory, S_OK},
        {"other library's class", dialogId.constData(), IID_IClassFactory, &factory, CLASS_E_CLASSNOTAVAILABLE},
        {"unknown class", "{12345678-1234-4234-8234-123456789ABC}", IID_IClassFactory, &factory,
         CLASS_E_CLASSNOTAVAILABLE},
        {"other interface", schemaId.constData(), otherInterface.constData(), &factory, E_NOINTERFACE},
        {"nowhere to answer", schemaId.constData(), IID_IClassFactory, nullptr, E_POINTER},
    };
    for (const auto& c : cases) {
        // A non-null marker written before every call. The check below then shows that a failed
        // call clears the output and a successful one leaves a real pointer.
        factory = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(schemaLibrary().getClassObject(c.classId, c.interfaceId, c.factory), c.status) << c.name;
        // In the nowhere-to-answer case there is no output to inspect.
        if (c.factory) {
            EXPECT_EQ(factory != nullptr, c.status == S_OK) << c.name;
        }
    }
}

TEST_F(EntryPointsTest, CanUnloadOnlyWhileNoObjectLivesAndNoLockIsHeld)
{
    ClassFactory* schema = factoryOf(schemaLibrary(), QStringLiteral("Tasquel.nkMySQL"));
    ClassFactory* dialogs = factoryOf(dialogLibrary(), QStringLiteral("Pendrix.cdg"));
    ASSERT_TRUE(schema && dialogs);
    // Getting a factory is not counted: with no object alive and no lock held, both libraries can
    // unload.
    ASSERT_EQ(schemaLibrary().canUnloadNow(), S_OK);
    ASSERT_EQ(dialogLibrary().canUnloadNow(), S_OK);

    QObject* object = nullptr;
    ASSERT_EQ(schema->CreateInstance(nullptr, &object), S_OK);
    EXPECT_EQ(schemaLibrary().canUnloadNow(), S_FALSE);
    EXPECT_EQ(dialogLibrary().canUnloadNow(), S_OK);
    // Deleting the only live object brings the schema library's count back to zero.
    delete object;
    EXPECT_EQ(schemaLibrary().canUnloadNow(), S_OK);

    // The control lives on a form, and goes with it.
    QObject notAForm;
    // A null parent or a plain QObject parent is refused, and the output is set to null.
    EXPECT_EQ(dialogs->CreateInstance(nullptr, &object), E_INVALIDARG);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(dialogs->CreateInstance(&notAForm, &object), E_INVALIDARG);
    // Held in a unique_ptr so that reset() destroys the form, which deletes the control through Qt
    // parent ownership and drops the dialog library's count.
    auto form = std::make_unique<QWidget>();
    ASSERT_EQ(dialogs->CreateInstance(form.get(), &object), S_OK);
    EXPECT_EQ(object->parent(), form.get());
    EXPECT_EQ(dialogLibrary().canUnloadNow(), S_FALSE);
    form.reset();
    EXPECT_EQ(dialogLibrary().canUnloadNow(), S_OK);

    EXPECT_EQ(schema->LockServer(true), S_OK);
    EXPECT_EQ(schemaLibrary().canUnloadNow(), S_FALSE);
    EXPECT_EQ(schema->LockServer(false), S_OK);
    EXPECT_EQ(schemaLibrary().canUnloadNow(), S_OK);
    // A third call, an unlock with no lock held, is refused and does not push the count below
    // zero: unloading stays allowed.
    EXPECT_EQ(schema->LockServer(false), E_UNEXPECTED);
    EXPECT_EQ(schemaLibrary().canUnloadNow(), S_OK);
}

TEST_F(EntryPointsTest, TheFactoryRunsMembersInsideTheLibrary)
{
    ClassFactory* schema = factoryOf(schemaLibrary(), QStringLiteral("Tasquel.nkMySQL"));
    ClassFactory* dialogs = factoryOf(dialogLibrary(), QStringLiteral("Pendrix.cdg"));
    ASSERT_TRUE(schema && dialogs);

    QObject* made = nullptr;
    ASSERT_EQ(schema->CreateInstance(nullptr, &made), S_OK);
    const std::unique_ptr<QObject> tokens(made);
    // Declared with reference parameters, so text, separator and keepBlanks are passed in and out.
    const int getToken = made->metaObject()->indexOfMethod("GetToken(QString&,QString&,bool&)");
    ASSERT_GE(getToken, 0);
    QString result, text = QStringLiteral("uno,dos"), separator = QStringLiteral(",");
    bool keepBlanks = false;
    // Qt's calling layout: slot 0 receives the return value and the arguments follow in order.
    void* arguments[] = {&result, &text, &separator, &keepBlanks};
    ExceptionInfo info;
    // With text "uno,dos" and separator ",", the first token "uno" comes back as the result and
    // text is left holding the rest, "dos".
    EXPECT_EQ(schema->Invoke(made, QMetaObject::InvokeMetaMethod, getToken, arguments, &info), S_OK);
    EXPECT_EQ(result, QStringLiteral("uno"));
    EXPECT_EQ(text, QStringLiteral("dos"));
    // methodCount is one past the last valid index, so it names no member.
    EXPECT_EQ(schema->Invoke(made, QMetaObject::InvokeMetaMethod, made->metaObject()->methodCount(), arguments, &info),
              DISP_E_MEMBERNOTFOUND);

    QWidget form;
    ASSERT_EQ(dialogs->CreateInstance(&form, &made), S_OK);
    const int title = made->metaObject()->indexOfProperty("DialogTitle");
    ASSERT_GE(title, 0);
    QString written = QStringLiteral("Elija un color");
    // A property write passes a single slot pointing at the new value; the read below passes a
    // slot that receives it.
    void* write[] = {&written};
    EXPECT_EQ(dialogs->Invoke(made, QMetaObject::WriteProperty, title, write, &info), S_OK);
    QString read;
    void* readBack[] = {&read};
    EXPECT_EQ(dialogs->Invoke(made, QMetaObject::ReadProperty, title, readBack, &info), S_OK);
    EXPECT_EQ(read, written);
    // A factory runs calls on its own class's objects only.
    EXPECT_EQ(dialogs->Invoke(tokens.get(), QMetaObject::ReadProperty, title, readBack, &info), E_INVALIDARG);
}

} // namespace
