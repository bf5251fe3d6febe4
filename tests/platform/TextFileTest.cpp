/*
 * Tests how TextFileReader::readAll turns a file's bytes into text under the encoding chosen
 * through TextEncoding. A byte-order mark overrides the choice, and eight-bit files follow the
 * chosen encoding. Unknown names are refused without changing the choice, and undecodable bytes
 * fail with a message naming the file and line. With no choice, the code page comes from the
 * environment's locale. Files are written through ScratchFiles, and the choice is reset to the
 * locale's before and after each test.
 */
#include "tasquel/Failure.h"
#include "platform/tasquel/textfile/IconvDecoder.h"
#include "tasquel/TextEncoding.h"
#include "tasquel/TextFileReader.h"
#include "tests/fixtures/PrivateLocale.h"
#include "tests/fixtures/ScratchFiles.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

// Each test starts and ends with the locale's code page.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TextEncoding::choose(QString())); }
    void TearDown() override { TextEncoding::choose(QString()); }

    QString file(const QByteArray& bytes) { return files.write(bytes); }

    // The failure of reading `bytes`; a test failure when there is none.
    Failure failureReading(const QByteArray& bytes)
    {
        const QString path = file(bytes);
        try {
            const QString text = TextFileReader::readAll(path);
            ADD_FAILURE() << "read without failure: " << text.toStdString();
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.description().startsWith(path + QStringLiteral(": ")))
                << failure.description().toStdString();
            return failure;
        }
        // Reached only after ADD_FAILURE has marked the test failed, giving the caller a failure
        // value to go on checking.
        return Failure(0, QString());
    }

    ScratchFiles files;
};

// Mixes CRLF and LF line ends and holds characters beyond ASCII, including €, which Latin-1 lacks.
const QString sample = QStringLiteral("-- Año\r\nDEFAULT '€ Ñ'\n");

QByteArray encoded(QStringConverter::Encoding encoding, bool mark)
{
    // With WriteBom, the encoder puts the byte-order mark of its encoding before the text.
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder(sample);
}

TEST_F(TextFileTest, AByteOrderMarkNamesTheEncodingWhateverWasChosen)
{
    const QStringConverter::Encoding marked[] = {QStringConverter::Utf8, QStringConverter::Utf16LE,
                                                 QStringConverter::Utf16BE, QStringConverter::Utf32LE,
                                                 QStringConverter::Utf32BE};
    // The mark must win both with no choice and with windows-1252 chosen, where the bytes would
    // otherwise be read one byte per character.
    for (const QString& chosen : {QString(), QStringLiteral("windows-1252")}) {
        ASSERT_TRUE(TextEncoding::choose(chosen));
        for (const QStringConverter::Encoding encoding : marked) {
            SCOPED_TRACE(QStringConverter::nameForEncoding(encoding) + (" chosen: " + chosen.toStdString()));
            EXPECT_EQ(TextFileReader::readAll(file(encoded(encoding, true))), sample);
        }
    }
}

TEST_F(TextFileTest, EightBitTextIsReadInTheChosenEncoding)
{
    struct Case {
        const char* encoding;
        QByteArray bytes;
        QString text;
    };
    // The same byte can mean different characters: 0x80 is € in windows-1252, and 0xA4 is € in
    // ISO-8859-15 but ¤ in ISO-8859-1.
    const Case cases[] = {
        {"windows-1252", "DEFAULT 'A\xF1o' \x80", QStringLiteral("DEFAULT 'Año' €")},
        {"ISO-8859-15", "DEFAULT 'A\xF1o' \xA4", QStringLiteral("DEFAULT 'Año' €")},
        {"ISO-8859-1", "DEFAULT 'A\xF1o' \xA4", QStringLiteral("DEFAULT 'Año' ¤")},
        {"UTF-8", encoded(QStringConverter::Utf8, false), sample},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        ASSERT_TRUE(TextEncoding::choose(QString::fromLatin1(c.encoding)));
        EXPECT_EQ(TextEncoding::chosen(), QString::fromLatin1(c.encoding));
        EXPECT_EQ(TextFileReader::readAll(file(c.bytes)), c.text);
    }
}

TEST_F(TextFileTest, AnUnknownEncodingIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(TextEncoding::choose(QStringLiteral("windows-1252")));
    // A name with an extra suffix is refused, not taken as the UTF-8 it begins with.
    for (const char* unknown : {"klingon", "UTF-8//IGNORE"})
        EXPECT_FALSE(TextEncoding::choose(QString::fromLatin1(unknown))) << unknown;
    EXPECT_EQ(TextEncoding::chosen(), QStringLiteral("windows-1252"));
    EXPECT_EQ(TextFileReader::readAll(file("A\xF1o")), QStringLiteral("Año"));
}

TEST_F(TextFileTest, BytesThatAreNotTextFailNamingTheirLine)
{
    struct Case {
        const char* encoding;
        QByteArray bytes;
        const char* says;
    };
    const Case cases[] = {
        {"UTF-8", "-- a\n-- b\nDEFAULT 'A\xF1o'\n", "line 3: byte 0xf1 is not UTF-8 text"},
        {"UTF-8", "-- a\r\n\r\nx\xC3", "line 3: byte 0xc3 is not UTF-8 text"},
        // CP1252 leaves 0x81 unassigned.
        {"windows-1252", "\n\x81", "line 2: byte 0x81 is not windows-1252 text"},
        // A byte-order mark and then half a surrogate pair.
        {"", QByteArray("\xFF\xFE" "a\0\n\0\x00\xD8" "b\0", 10), "line 2: byte 0x00 is not UTF-16LE text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ASSERT_TRUE(TextEncoding::choose(QString::fromLatin1(c.encoding)));
        const Failure failure = failureReading(c.bytes);
        EXPECT_EQ(failure.number(), IconvDecoder::undecodableText);
        EXPECT_TRUE(failure.description().endsWith(QLatin1String(c.says))) << failure.description().toStdString();
    }
}

// The environment's LC_CTYPE decides, not the process's own locale, which
// Qt has set to UTF-8.
TEST_F(TextFileTest, WithoutAChoiceTheCodePageOfTheEnvironmentsLocaleIsUsed)
{
    {
        // The braces end the private locale before the LC_ALL cases below run.
        const PrivateLocale spanish(QStringLiteral("es_ES"), QStringLiteral("CP1252"));
        ASSERT_EQ(spanish.error(), QString());
        EXPECT_EQ(TextEncoding::localeCodeset(), QByteArray("CP1252"));
        EXPECT_EQ(TextFileReader::readAll(file("DEFAULT 'A\xF1o'")), QStringLiteral("DEFAULT 'Año'"));
        // A byte-order mark still overrides the locale's code page.
        EXPECT_EQ(TextFileReader::readAll(file(encoded(QStringConverter::Utf16BE, true))), sample);
    }
    // Saved so LC_ALL can be restored. A null value means it was unset, so it is unset again
    // rather than set empty.
    const QByteArray previous = qgetenv("LC_ALL");
    // The plain C and POSIX locales, and a locale that is not installed, all fall back to UTF-8.
    for (const char* plain : {"C", "POSIX", "xx_YY.NOT-INSTALLED"}) {
        SCOPED_TRACE(plain);
        qputenv("LC_ALL", plain);
        EXPECT_EQ(TextEncoding::localeCodeset(), QByteArray("UTF-8"));
        EXPECT_EQ(TextFileReader::readAll(file(encoded(QStringConverter::Utf8, false))), sample);
    }
    if (previous.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", previous);
}

} // namespace

} // namespace Tasquel
