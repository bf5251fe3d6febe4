/*
 * Checks that CaseConversion::upperCaseIs answers exactly as comparing text.toUpper() with the
 * given upper-case text would. The cases cover plain letters, the neighbours of the letter ranges,
 * accented letters, and ß, whose upper case SS is longer.
 */
#include "schema/CaseConversion.h"

#include <QList>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

TEST(CaseConversion, UpperCaseIsAnswersAsComparingTheUpperCasedText)
{
    struct UpperCase {
        QString text;
        QString upper;
        bool expected;
    };
    const QList<UpperCase> cases = {
        {u"clientes"_qs, u"CLIENTES"_qs, true},
        {u"Tq_Lib_1"_qs, u"TQ_LIB_1"_qs, true},
        {u""_qs, u""_qs, true},
        {u"clientes"_qs, u"CLIENTE"_qs, false},
        {u"cliente"_qs, u"CLIENTES"_qs, false},
        // Only letters change: "[" and "{" lie next to the letters' ranges.
        {u"a{b"_qs, u"A[B"_qs, false},
        {u"clientes"_qs, u"clientes"_qs, false},
        {u"ñandú"_qs, u"ÑANDÚ"_qs, true},
        {u"ñandu"_qs, u"ÑANDÚ"_qs, false},
        // Whole mappings change the length: ß upper-cases to SS.
        {u"straße"_qs, u"STRASSE"_qs, true},
        {u"strasse"_qs, u"STRASSE"_qs, true},
        {u"straße"_qs, u"STRAßE"_qs, false},
    };
    for (const UpperCase& c : cases) {
        SCOPED_TRACE((c.text + u" / "_qs + c.upper).toStdString());
        // Checks each case against QString::toUpper first, so a case whose expected value Qt
        // disagrees with stops before upperCaseIs is judged.
        ASSERT_EQ(c.text.toUpper() == c.upper, c.expected);
        EXPECT_EQ(CaseConversion::upperCaseIs(c.text, c.upper), c.expected);
    }
}

} // namespace

} // namespace Tasquel
