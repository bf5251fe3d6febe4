/*
 * Checks the error trace that ModError keeps for each thread. Entering pushes the procedure
 * descriptor set just before it, leaving pops the last entry, and an empty trace counts as absent
 * rather than as an empty list. The fixture requires an absent trace before each test. Afterwards
 * it pops whatever is left and sets the answer back to None, so no test sees another's state.
 */
#include "errortrace/ModError.h"

#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace Tasquel {

namespace {

// The descriptor must be set before entering, since the new entry takes the procedure set at that
// moment, as the entry lists checked below show.
void enter(const QString& descriptor)
{
    ModError::setProcedimiento(descriptor);
    ModError::EntrarTraza();
}

class TraceState : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ModError::traceAbsent()) << "a previous test left the trace behind"; }
    void TearDown() override
    {
        // This loop stops because leaving an absent trace is harmless: it ends once the trace is
        // absent and does not keep an empty one.
        while (!ModError::traceAbsent())
            ModError::SalirTraza();
        ModError::setRespuesta(Answer::None);
    }
};

TEST_F(TraceState, IsAbsentUntilTheFirstEntryAndDiscardedWithTheLast)
{
    EXPECT_EQ(ModError::traceCount(), 0);
    enter(QStringLiteral("Prueba:A()"));
    EXPECT_FALSE(ModError::traceAbsent());
    EXPECT_EQ(ModError::sProcedimiento(), QStringLiteral("Prueba:A()"));
    EXPECT_EQ(ModError::traceEntries(), QStringList{QStringLiteral("Prueba:A()")});

    ModError::SalirTraza();
    EXPECT_TRUE(ModError::traceAbsent());
    // Leaving once more must not bring back an empty trace.
    ModError::SalirTraza();
    EXPECT_TRUE(ModError::traceAbsent());
}

TEST_F(TraceState, AnEntryTakesTheKeyOfItsPosition)
{
    enter(QStringLiteral("Prueba:A()"));
    enter(QStringLiteral("Prueba:B()"));
    // Keys count from 1 by position in the trace: the first entry is Key1 and the second is Key2.
    EXPECT_EQ(ModError::traceKey(1), QStringLiteral("Key1"));
    EXPECT_EQ(ModError::traceKey(2), QStringLiteral("Key2"));

    // After B is popped, C lands at position 2 and takes Key2 again. The key follows the depth,
    // not how many entries were ever made.
    ModError::SalirTraza();
    enter(QStringLiteral("Prueba:C()"));
    EXPECT_EQ(ModError::traceCount(), 2);
    EXPECT_EQ(ModError::traceKey(2), QStringLiteral("Key2"));
    EXPECT_EQ(ModError::traceEntries(), (QStringList{QStringLiteral("Prueba:A()"), QStringLiteral("Prueba:C()")}));
}

TEST_F(TraceState, EveryThreadHasItsOwnState)
{
    enter(QStringLiteral("Prueba:Principal()"));
    ModError::setRespuesta(Answer::Retry);

    bool absentThere = false;
    QString procedimientoThere = QStringLiteral("not read");
    std::optional<Answer> respuestaThere;
    QStringList enteredThere;
    // The lambda captures by reference, and join() returns before any of the values are read, so
    // the two threads never touch them at the same time.
    std::thread other([&] {
        absentThere = ModError::traceAbsent();
        procedimientoThere = ModError::sProcedimiento();
        respuestaThere = ModError::lRespuesta();
        enter(QStringLiteral("Prueba:Hilo()"));
        enteredThere = ModError::traceEntries();
        ModError::SalirTraza();
    });
    other.join();

    // The new thread starts with no trace, an empty procedure and no answer, even though the main
    // thread has all three set.
    EXPECT_TRUE(absentThere);
    EXPECT_EQ(procedimientoThere, QString());
    EXPECT_EQ(respuestaThere, Answer::None);
    EXPECT_EQ(enteredThere, QStringList{QStringLiteral("Prueba:Hilo()")});
    // The other thread's entry and exit leave the main thread's trace, procedure and answer as
    // they were.
    EXPECT_EQ(ModError::traceEntries(), QStringList{QStringLiteral("Prueba:Principal()")});
    EXPECT_EQ(ModError::sProcedimiento(), QStringLiteral("Prueba:Principal()"));
    EXPECT_EQ(ModError::lRespuesta(), Answer::Retry);
}

} // namespace

} // namespace Tasquel
