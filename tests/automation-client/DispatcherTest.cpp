/*
 * Tests Dispatcher, which calls members of a SampleMembers object by name with a QVariantList of
 * arguments and reads or writes its properties. The fixture builds one dispatcher over one sample
 * for each test. AnsweringFactory is a ClassFactory whose Invoke always fills in one fixed
 * exception info and returns one fixed status, which shows how a factory's answer becomes a
 * CallError. Failures are checked through errorOf and expectFailures, which catch the CallError
 * and compare its number, status and source.
 */
#include "SampleMembers.h"

#include "FailingCalls.h"
#include "automation/CallError.h"
#include "automation/ClassFactory.h"
#include "automation/Dispatcher.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Automation;

namespace {

// A factory that answers every call with one status and error, as a library
// reports what its member raised.
class AnsweringFactory : public ClassFactory {
public:
    AnsweringFactory(HRESULT status, ExceptionInfo info) : status_(status), info_(std::move(info)) {}
    HRESULT CreateInstance(QObject*, QObject**) override { return E_NOTIMPL; }
    // Invoke ignores which member and arguments were asked for. CreateInstance refuses with
    // E_NOTIMPL and LockServer accepts, since Dispatcher here only reaches the factory through
    // Invoke.
    HRESULT Invoke(QObject*, QMetaObject::Call, int, void**, ExceptionInfo* info) override
    {
        *info = info_;
        return status_;
    }
    HRESULT LockServer(bool) override { return S_OK; }

private:
    HRESULT status_;
    ExceptionInfo info_;
};

class Dispatching : public ::testing::Test {
protected:
    SampleMembers sample;
    // Built with only the object and no factory, so calls reach sample itself. The source named in
    // errors is then the class name, "SampleMembers", as expectFailures checks below.
    Dispatcher dispatcher{CallTarget(&sample)};
};

} // namespace

TEST_F(Dispatching, ByReferenceArgumentsComeBackAndTheResultIsAnswered)
{
    // Cut's first and third parameters are references. With "a  b;c", separator ";" and
    // bKeepBlanks false, the double blank collapses, Cut answers "a b", leaves "c" in the first
    // argument and true in the third.
    QVariantList arguments{QStringLiteral("a  b;c"), QStringLiteral(";"), false};
    EXPECT_EQ(dispatcher.call(QStringLiteral("cut"), arguments), QVariant(QStringLiteral("a b")));
    EXPECT_EQ(arguments.at(0), QVariant(QStringLiteral("c")));
    EXPECT_EQ(arguments.at(2), QVariant(true));

    // Mark takes a QVariant by reference, so the argument list itself comes back changed from "x"
    // to "x!".
    QVariantList variant{QStringLiteral("x")};
    EXPECT_FALSE(dispatcher.call(QStringLiteral("Mark"), variant).isValid()) << "Mark returns nothing";
    EXPECT_EQ(variant.at(0), QVariant(QStringLiteral("x!")));
}

TEST_F(Dispatching, LeftOutArgumentsTakeTheirZeroAndTheCountPicksTheOverload)
{
    // "Cut" here and "cut" above reach the same method, so names match in any case. Because
    // bKeepBlanks is named in the OptionalArguments class info, two arguments are enough and the
    // third takes false.
    QVariantList twoOfThree{QStringLiteral("a  b"), QStringLiteral(";")};
    EXPECT_EQ(dispatcher.call(QStringLiteral("Cut"), twoOfThree), QVariant(QStringLiteral("a b")))
        << "bKeepBlanks left out is false";
    EXPECT_EQ(twoOfThree.size(), 2) << "no argument is added for the one left out";

    // Add(int, int = 10) gives moc a one-argument clone, so {1} is 1 + 10 = 11. Three arguments
    // pick the other overload: 1 + 2 + 3 = 6. The values " 4 " and 2.0 convert to 4 and 2, giving
    // 6.
    const struct {
        QVariantList arguments;
        int sum;
    } cases[] = {
        {{1}, 11},                        // moc's clone without the default
        {{1, 2}, 3},
        {{1, 2, 3}, 6},                   // the overload taking three
        {{QStringLiteral(" 4 "), 2.0}, 6}, // converted to int
    };
    for (const auto& c : cases)
        EXPECT_EQ(dispatcher.call(QStringLiteral("Add"), c.arguments), QVariant(c.sum)) << c.arguments.size();
}

TEST_F(Dispatching, ObjectsPassAsQObjectPointersOfTheParametersClass)
{
    // NameOf takes a QWidget*, so a QObject* argument is checked against that class. A widget
    // passes, an empty QVariant passes as null, and a plain QObject fails with
    // DISP_E_TYPEMISMATCH.
    QWidget widget;
    widget.setObjectName(QStringLiteral("form"));
    EXPECT_EQ(dispatcher.call(QStringLiteral("NameOf"), {QVariant::fromValue<QObject*>(&widget)}),
              QVariant(QStringLiteral("form")));
    EXPECT_EQ(dispatcher.call(QStringLiteral("NameOf"), {QVariant()}), QVariant(QStringLiteral("none")))
        << "Empty is no object";
    QObject notAWidget;
    EXPECT_EQ(errorOf([&] { dispatcher.call(QStringLiteral("NameOf"), {QVariant::fromValue(&notAWidget)}); })
                  .status(),
              DISP_E_TYPEMISMATCH);
}

TEST_F(Dispatching, PropertiesAreReadAndWrittenInAnyCase)
{
    // Property names match in any case, and text is converted to the property's type: "-1" becomes
    // true for Ready.
    dispatcher.setProperty(QStringLiteral("title"), QStringLiteral("Pick one"));
    dispatcher.setProperty(QStringLiteral("Ready"), QStringLiteral("-1"));
    EXPECT_EQ(sample.Title(), QStringLiteral("Pick one"));
    EXPECT_TRUE(sample.Ready());
    EXPECT_EQ(dispatcher.property(QStringLiteral("TITLE")), QVariant(QStringLiteral("Pick one")));
    // Calls is still 0 because only properties were used in this test.
    EXPECT_EQ(dispatcher.property(QStringLiteral("Calls")), QVariant(0));
}

TEST_F(Dispatching, FailuresCarryTheCallersNumbers)
{
    // Names that are not found give ErrorMemberNotFound, and this includes a slot inherited from
    // QObject and a write to the read-only Calls. A wrong argument count gives
    // DISP_E_BADPARAMCOUNT and an unconvertible value gives DISP_E_TYPEMISMATCH; both of these
    // fall under ErrorTypeMismatch.
    expectFailures({
        {"no such method", [&] { dispatcher.call(QStringLiteral("Paste")); }, ErrorMemberNotFound,
         DISP_E_MEMBERNOTFOUND},
        {"QObject's own slot", [&] { dispatcher.call(QStringLiteral("deleteLater")); }, ErrorMemberNotFound,
         DISP_E_MEMBERNOTFOUND},
        {"no such property", [&] { dispatcher.property(QStringLiteral("Colour")); }, ErrorMemberNotFound,
         DISP_E_MEMBERNOTFOUND},
        {"read-only property", [&] { dispatcher.setProperty(QStringLiteral("Calls"), 3); }, ErrorMemberNotFound,
         DISP_E_MEMBERNOTFOUND},
        {"too many arguments", [&] { dispatcher.call(QStringLiteral("Add"), {1, 2, 3, 4}); }, ErrorTypeMismatch,
         DISP_E_BADPARAMCOUNT},
        {"too few arguments", [&] { dispatcher.call(QStringLiteral("Cut"), {QStringLiteral("a")}); },
         ErrorTypeMismatch, DISP_E_BADPARAMCOUNT},
        {"text for a number", [&] { dispatcher.call(QStringLiteral("Add"), {QStringLiteral("one"), 2}); },
         ErrorTypeMismatch, DISP_E_TYPEMISMATCH},
        {"a word for a flag", [&] { dispatcher.setProperty(QStringLiteral("Ready"), QStringLiteral("maybe")); },
         ErrorTypeMismatch, DISP_E_TYPEMISMATCH},
        {"a list for a text", [&] { dispatcher.setProperty(QStringLiteral("Title"), QVariantList{1, 2}); },
         ErrorTypeMismatch, DISP_E_TYPEMISMATCH},
    }, QStringLiteral("SampleMembers"));
    // Cut is the only member that counts calls, and it is among the failing calls, so 0 shows
    // those checks stop before the object is reached.
    EXPECT_EQ(sample.Calls(), 0) << "no failed call reached the object";
}

TEST_F(Dispatching, CallsOnADestroyedObjectFail)
{
    // The dispatcher outlives its object, and both method calls and property reads through it then
    // fail with ErrorObjectNotSet.
    auto* doomed = new SampleMembers;
    const Dispatcher gone{CallTarget(doomed)};
    delete doomed;
    EXPECT_EQ(errorOf([&] { gone.call(QStringLiteral("Add"), {1}); }).number(), ErrorObjectNotSet);
    EXPECT_EQ(errorOf([&] { gone.property(QStringLiteral("Title")); }).number(), ErrorObjectNotSet);
}

TEST_F(Dispatching, WhatTheFactoryReportsBecomesTheError)
{
    // With a factory, its Invoke answer is what the caller sees: DISP_E_EXCEPTION carries the
    // info's number, description and source into the CallError unchanged.
    AnsweringFactory raising(DISP_E_EXCEPTION, {53, QStringLiteral("File not found"), QStringLiteral("Sample.Lib")});
    const CallError raised =
        errorOf([&] { Dispatcher(CallTarget(&sample, &raising, QString())).call(QStringLiteral("Add"), {1}); });
    EXPECT_EQ(raised.number(), 53);
    EXPECT_EQ(raised.description(), QStringLiteral("File not found"));
    EXPECT_EQ(raised.status(), DISP_E_EXCEPTION);
    EXPECT_EQ(raised.source(), QStringLiteral("Sample.Lib"));

    // A failing status with empty info still becomes an error, and its source then comes from the
    // name given to CallTarget.
    AnsweringFactory refusing(E_INVALIDARG, {});
    const CallError refused = errorOf(
        [&] { Dispatcher(CallTarget(&sample, &refusing, QStringLiteral("Sample.Lib"))).property(u"Title"_qs); });
    EXPECT_EQ(refused.status(), E_INVALIDARG);
    EXPECT_EQ(refused.source(), QStringLiteral("Sample.Lib"));
}
