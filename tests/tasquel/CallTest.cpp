/*
 * Runs the tasquel command through CommandRun and checks what call prints: a JSON object with the
 * method's result and the final values of arguments taken by reference, with errors on standard
 * error, and the exit status. Usage errors are checked through expectUsageError with a message
 * piece each. Further tests cover overload choice by argument count, help and the method list on
 * standard output, and message boxes counted as failures.
 */
#include "CommandRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// The printed JSON and the expected text are both passed through compact before comparing, so
// spacing does not matter.
struct JsonCase {
    QStringList arguments;
    const char* expected;
};

// Several messages are only fragments of the usage error, such as "METHOD".
struct UsageCase {
    QStringList arguments;
    QString message;
};

} // namespace

TEST(tasquelCall, PrintsTheResultAndTheFinalValueOfEveryArgumentByReference)
{
    // For the flag, true and -1 count as true and NO as false. With the flag false, "a  b" split
    // on a blank leaves "b" because double blanks collapse first; with it true, the remainder is "
    // b".
    const JsonCase cases[] = {
        {{"GetToken", "a;b;c", ";"}, R"({"result":"a","args":{"sTexto":"b;c","sCar":";","bDejarBlancos":false}})"},
        // bDejarBlancos left out is False: double blanks collapse first.
        {{"GetToken", "a  b", " "}, R"({"result":"a","args":{"sTexto":"b","sCar":" ","bDejarBlancos":false}})"},
        {{"GetToken", "a  b", " ", "true"}, R"({"result":"a","args":{"sTexto":" b","sCar":" ","bDejarBlancos":true}})"},
        {{"GetToken", "a  b", " ", "-1"}, R"({"result":"a","args":{"sTexto":" b","sCar":" ","bDejarBlancos":true}})"},
        {{"GetToken", "a  b", " ", "NO"}, R"({"result":"a","args":{"sTexto":"b","sCar":" ","bDejarBlancos":false}})"},
        // Null becomes an empty text in the caller's variable; Empty stays.
        {{"Texto", "@null"}, R"({"result":"''","args":{"sDato":""}})"},
        {{"Texto", "@empty"}, R"({"result":"''","args":{"sDato":null}})"},
        {{"Texto", "@@null"}, R"({"result":"'@null'","args":{"sDato":"@null"}})"},
        {{"Texto", "NULL"}, R"({"result":"'NULL'","args":{"sDato":"NULL"}})"},
        {{"Texto", "it's"}, R"({"result":"\"it's\"","args":{"sDato":"it's"}})"},
        // Arguments taken by value are not the caller's variables.
        {{"CONVERTIRSQL", "SELECT 'X' FROM T"}, R"({"result":"select 'X' from t","args":{}})"},
        {{"SinEspacios", " a b "}, R"({"result":"ab","args":{"sDato":" a b "}})"},
        // Method names are found in any case; an argument after the method
        // that looks like an option is still an argument.
        {{"gettoken", "--x;y", ";"}, R"({"result":"--x","args":{"sTexto":"y","sCar":";","bDejarBlancos":false}})"},
    };
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // @null gives an empty sDato and @empty gives null. @@null escapes to the literal text
        // @null, and NULL without @ is plain text.
        const CommandRun run = CommandRun::tasquel(QStringList{"call"} + c.arguments);
        // Every row must succeed with nothing on standard error.
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(compact(run.json()), compact(c.expected));
        EXPECT_EQ(run.err.toStdString(), "");
    }
}

TEST(tasquelCall, RefusesWhatItCannotCallWithStatus2AndSaysWhy)
{
    // 2147483648 is one past the largest 32-bit int, so lReg rejects it. The argument-count rows
    // expect the method's usage line or its full signature.
    const UsageCase cases[] = {
        {{}, "no command"},
        {{"call"}, "METHOD"},
        {{"call", "GetToken", "a"}, "usage: tasquel call GetToken sTexto sCar [bDejarBlancos]"},
        {{"call", "GetToken", "a", "b", "true", "d"}, "QString GetToken(QString& sTexto, QString& sCar, [bool& "
                                                      "bDejarBlancos])"},
        {{"call", "NoSuchMethod"}, "no method 'NoSuchMethod'"},
        {{"call", "NoSuchMethod"}, "void CNNEXECUTE(Connection& Conexion, QString& sSQL, [int& lReg], [int& lAsync])"},
        {{"call", "CNNEXECUTE", "SELECT 1", "many"}, "lReg: 'many' is not a whole number"},
        {{"call", "CNNEXECUTE", "SELECT 1", "12x"}, "lReg: '12x'"},
        {{"call", "CNNEXECUTE", "SELECT 1", "2147483648"}, "lReg: '2147483648'"},
        {{"call", "GetToken", "a", "b", "maybe"}, "bDejarBlancos: 'maybe' is not a flag"},
        {{"call", "--odbc", "DSN=x", "GetToken", "a", "b"},
         "GetToken cannot be called with 2 argument(s) and 1 --odbc"},
        {{"call", "--on-error=later", "GetToken", "a", "b"}, "'later' is not an answer"},
        {{"call", "--answers=ignore,,abort", "GetToken", "a", "b"}, "'' is not an answer"},
        {{"call", "--on-error=abort", "--answers=ignore", "GetToken", "a", "b"}, "either --on-error or --answers"},
        {{"call", "--odbc"}, "--odbc needs a value"},
        {{"call", "--verbose", "GetToken", "a", "b"}, "unknown option '--verbose'"},
        {{"frobnicate"}, "unknown command"},
    };
    // Each row is checked separately. The two NoSuchMethod rows check different parts of the same
    // output: the refusal and the listed signatures.
    for (const UsageCase& c : cases)
        expectUsageError(c.arguments, c.message);
}

// Without a connection the call fails, but, answered with Abort, it runs to
// its end, and the arguments it printed tell which overload ran.
TEST(tasquelCall, TheNumberOfArgumentsChoosesAnOverload)
{
    // With four arguments the overload taking sTipo runs. --on-error=abort lets the failing call
    // finish, so its arguments are printed.
    const CommandRun withType = CommandRun::tasquel({"call", "--on-error=abort", "ADOExisteCampo", "t", "c", "int"});
    EXPECT_TRUE(withType.json().value("args").toObject().contains("sTipo")) << withType.out.toStdString();
    const CommandRun withoutType = CommandRun::tasquel({"call", "--on-error=abort", "ADOExisteCampo", "t", "c"});
    EXPECT_FALSE(withoutType.json().value("args").toObject().contains("sTipo")) << withoutType.out.toStdString();
    EXPECT_EQ(withoutType.json().value("args").toObject().value("sCampo"), QJsonValue("c"));
}

TEST(tasquelCall, HelpAndTheMethodListGoToStandardOutput)
{
    // help, --help and call --help must all print the same usage text and exit with 0.
    for (const QStringList& arguments : {QStringList{"help"}, QStringList{"--help"}, QStringList{"call", "--help"}}) {
        const CommandRun run = CommandRun::tasquel(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.contains("tasquel call [--odbc CONN]...")) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("@null")) << run.out.toStdString();
    }
    const CommandRun methods = CommandRun::tasquel({"methods"});
    EXPECT_EQ(methods.exitCode, 0);
    // Method list entries are indented two spaces. By-reference parameters show &, and optional
    // ones are in brackets.
    EXPECT_TRUE(methods.out.contains("  bool ExisteTabla(Connection& cnn, QString sTabla)\n"));
    EXPECT_TRUE(methods.out.contains("  QString GetToken(QString& sTexto, QString& sCar, [bool& bDejarBlancos])\n"));
}

// A message box is only ever shown to say that something went wrong. Its
// only button asks nothing, so no answer is written.
TEST(tasquelCall, AMessageBoxGoesToStandardErrorAndCountsAsAFailure)
{
    const CommandRun missingKey =
        CommandRun::tasquel({"call", "GetODBC", "DATABASE", "DRIVER={MySQL};UID=u;PWD=s3cr3t"});
    EXPECT_EQ(missingKey.exitCode, 1);
    // The password in the connection string is masked in the message, and the next two checks make
    // sure it appears on neither output.
    EXPECT_EQ(missingKey.err.toStdString(), "Tasquel: DATABASE, no se encontro en DRIVER={MySQL};UID=u;PWD=******\n")
        << missingKey.err.toStdString();
    EXPECT_FALSE(missingKey.err.contains("s3cr3t"));
    EXPECT_FALSE(missingKey.out.contains("s3cr3t")) << missingKey.out.toStdString();
    // The call still finishes, and its result in the JSON is an empty string.
    EXPECT_EQ(missingKey.json().value("result"), QJsonValue(""));

    const QTemporaryDir dir;
    // A path inside a fresh temporary directory is certain not to exist, so NKFile2String has
    // nothing to read.
    const QString missingFile = dir.filePath("none.sql");
    const CommandRun unreadable = CommandRun::tasquel({"call", "NKFile2String", missingFile});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_TRUE(unreadable.err.startsWith("NKFile2String: ")) << unreadable.err.toStdString();
    // sFile keeps the given path as its final value.
    EXPECT_EQ(compact(unreadable.json()),
              compact(QJsonObject{{"result", ""}, {"args", QJsonObject{{"sFile", missingFile}}}}));
}

} // namespace Tasquel::Cli
