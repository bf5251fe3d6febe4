// How a factory reports the failures of the members it runs: the library's
// own error type by its describer, anything else by number 7
// (out of memory) or 51 (internal error).
#include "automation/ServerModule.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace Automation;

namespace {

// Shaped as the libraries' own error types are.
struct OwnError {
    // These are the number and description the first case below expects to find in ExceptionInfo.
    int number() const { return 53; }
    QString description() const { return QStringLiteral("File not found"); }
};

// ProgId is what the tests expect in ExceptionInfo::source, and ClassId is the id getClassObject
// looks up. Each invokable throws a different kind of error.
class Failing : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ProgId", "Tests.Failing")
    Q_CLASSINFO("ClassId", "{7E570000-0000-4000-8000-000000000001}")

public:
    using QObject::QObject;
    Q_INVOKABLE void failOwn() { throw OwnError{}; }
    Q_INVOKABLE void failStandard() { throw std::runtime_error("no luck"); }
    Q_INVOKABLE void failMemory() { throw std::bad_alloc(); }
    // An int is neither OwnError nor a standard exception, so it falls through to the catch-all
    // case.
    Q_INVOKABLE void failOther() { throw 3; }
};

QObject* makeFailing(QObject* parent)
{
    return new Failing(parent);
}

// A maker that throws, used to show that the failure becomes E_FAIL and no object is counted.
QObject* makeNothing(QObject*)
{
    throw std::runtime_error("cannot make it");
}

TEST(ServedClassFactory, ReportsWhatTheMemberRaised)
{
    // One class, given as its meta-object and its maker, plus the describer used for OwnError.
    ServerModule module({{&Failing::staticMetaObject, &makeFailing}}, &describeError<OwnError>);
    void* found = nullptr;
    ASSERT_EQ(module.getClassObject("{7E570000-0000-4000-8000-000000000001}", IID_IClassFactory, &found), S_OK);
    auto* factory = static_cast<ClassFactory*>(found);
    QObject* made = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, &made), S_OK);
    const std::unique_ptr<QObject> object(made);

    const struct {
        const char* method;
        int number;
        QString description;
    } cases[] = {
        {"failOwn()", 53, QStringLiteral("File not found")},
        {"failStandard()", 51, QStringLiteral("no luck")},
        {"failMemory()", 7, QStringLiteral("Out of memory")},
        {"failOther()", 51, QStringLiteral("Internal error")},
    };
    for (const auto& c : cases) {
        ExceptionInfo info;
        const int index = made->metaObject()->indexOfMethod(c.method);
        ASSERT_GE(index, 0) << c.method;
        // The argument array may be null because each member takes no arguments and returns void.
        EXPECT_EQ(factory->Invoke(made, QMetaObject::InvokeMetaMethod, index, nullptr, &info), DISP_E_EXCEPTION)
            << c.method;
        EXPECT_EQ(info.number, c.number) << c.method;
        EXPECT_EQ(info.description, c.description) << c.method;
        EXPECT_EQ(info.source, QStringLiteral("Tests.Failing")) << c.method;
    }
    EXPECT_EQ(factory->Invoke(made, QMetaObject::InvokeMetaMethod, -1, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
    // A null object and, on the next line, a null output pointer are both refused with E_POINTER.
    EXPECT_EQ(factory->Invoke(nullptr, QMetaObject::InvokeMetaMethod, 0, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(factory->CreateInstance(nullptr, nullptr), E_POINTER);
}

TEST(ServedClassFactory, AClassThatCannotBeMadeIsAFailure)
{
    ServerModule module({{&Failing::staticMetaObject, &makeNothing}}, nullptr);
    void* found = nullptr;
    ASSERT_EQ(module.getClassObject("{7e570000-0000-4000-8000-000000000001}", IID_IClassFactory, &found), S_OK);
    // A non-null marker, so the check below shows that the failed call cleared the output.
    QObject* made = reinterpret_cast<QObject*>(0x1);
    EXPECT_EQ(static_cast<ClassFactory*>(found)->CreateInstance(nullptr, &made), E_FAIL);
    EXPECT_EQ(made, nullptr);
    // The failed creation left no object counted, so the module can still unload.
    EXPECT_EQ(module.canUnloadNow(), S_OK);
}

// Returns null to mean that no instance is running.
QObject* attachNothing(QObject*)
{
    return nullptr;
}

// Attaching to a running instance goes through the class's own maker, is
// counted like a new object, and is "unavailable" when nothing runs or the
// class has no running instances.
TEST(ServedClassFactory, GetsTheRunningInstanceOnlyFromClassesThatHaveOne)
{
    const struct {
        const char* name;
        QObject* (*attach)(QObject*);
        HRESULT status;
    } cases[] = {
        {"running", &makeFailing, S_OK},
        {"none running", &attachNothing, MK_E_UNAVAILABLE},
        {"no running instances at all", nullptr, MK_E_UNAVAILABLE},
        {"attaching throws", &makeNothing, E_FAIL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The class entry in its five-field form: meta-object, maker, two empty fields, then the
        // attach function for this case.
        ServerModule module({{&Failing::staticMetaObject, &makeFailing, nullptr, nullptr, c.attach}}, nullptr);
        void* found = nullptr;
        ASSERT_EQ(module.getClassObject("{7E570000-0000-4000-8000-000000000001}", IID_IClassFactory, &found), S_OK);
        // The marker must be cleared on failure: otherwise the unique_ptr below would try to
        // delete it.
        QObject* made = reinterpret_cast<QObject*>(0x1);
        EXPECT_EQ(static_cast<ClassFactory*>(found)->GetRunning(nullptr, &made), c.status);
        const std::unique_ptr<QObject> object(made);
        EXPECT_EQ(made != nullptr, c.status == S_OK);
        // An attached object is counted like a new one and blocks unloading until the unique_ptr
        // deletes it at the end of the pass.
        EXPECT_EQ(module.canUnloadNow(), made ? S_FALSE : S_OK);
    }
}

} // namespace

#include "ServedClassFactoryTest.moc"
