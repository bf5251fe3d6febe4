// tasquel-register as users run it: a process, its output and exit code.
#include "automation/ClassRegistry.h"
#include "automation/StatusCodes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Automation;

namespace {

// exitCode stays -1 when the process crashed or had to be killed.
struct CommandRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class RegisterCommandTest : public ::testing::Test {
protected:
    // Runs the command in a child process whose XDG paths point into the temporary folder and
    // whose AUTOMATION_REGISTRY is removed. The child therefore writes registryFile(). If it is
    // still running after sixty seconds it is killed and reaped; a crash or a kill reports exit
    // code -1.
    CommandRun run(const QStringList& arguments, const QString& workingFolder = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder_.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), folder_.filePath(QStringLiteral("system")));
        environment.remove(QStringLiteral("AUTOMATION_REGISTRY"));
        process.setProcessEnvironment(environment);
        // With no folder given, the child runs in the temporary folder, away from the libraries'
        // own folder.
        process.setWorkingDirectory(workingFolder.isEmpty() ? folder_.path() : workingFolder);
        process.start(QStringLiteral(REGISTER_COMMAND), arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }
    QString registryFile() const { return folder_.filePath(QStringLiteral("home/automation/classes.ini")); }
    // Opens the registry file by its path and reads it afresh on each call, so it shows what the
    // last run left behind.
    QList<ClassEntry> registered() const { return ClassRegistry(registryFile(), {}).entries(); }

    QTemporaryDir folder_;
};

TEST_F(RegisterCommandTest, RegistersAndUnregistersSayingWhatItDid)
{
    // A path relative to where it runs is registered as an absolute one.
    const QFileInfo schema(QStringLiteral(TASQUEL_LIBRARY));
    // Run from the schema library's own folder with a "./" path, so the path in the registry
    // (checked below) must have been made absolute.
    const CommandRun registering = run({QStringLiteral("./") + schema.fileName(), QStringLiteral(PENDRIX_LIBRARY)},
                                schema.absolutePath());
    EXPECT_EQ(registering.exitCode, 0) << registering.err.toStdString();
    QList<ClassEntry> entries = registered();
    ASSERT_EQ(entries.size(), 2);
    for (const ClassEntry& entry : entries) {
        // For example "registered Tasquel.nkMySQL {…} -> /full/path/libTasquel…", with the
        // trailing newline included, so each line must be complete.
        const QString line = QStringLiteral("registered %1 %2 -> %3\n").arg(entry.progId, entry.classId, entry.library);
        EXPECT_TRUE(registering.out.contains(line)) << registering.out.toStdString();
    }
    EXPECT_EQ(ClassRegistry(registryFile(), {}).find(QStringLiteral("Tasquel.nkMySQL"))->library,
              schema.absoluteFilePath());

    const CommandRun unregistering = run({QStringLiteral("--unregister"), QStringLiteral(TASQUEL_LIBRARY)});
    EXPECT_EQ(unregistering.exitCode, 0) << unregistering.err.toStdString();
    // Only the opening brace of the class id is checked, since the id is whatever registration
    // produced.
    EXPECT_TRUE(unregistering.out.startsWith(QStringLiteral("unregistered Tasquel.nkMySQL {")))
        << unregistering.out.toStdString();
    entries = registered();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.at(0).progId, QStringLiteral("Pendrix.cdg"));
}

TEST_F(RegisterCommandTest, FailsWithTheStatusAndTheReason)
{
    // Never created, so loading it fails.
    const QString missing = folder_.filePath(QStringLiteral("libMissing.so"));
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        QStringList said;
    } cases[] = {
        {"no library", {}, 2, {QStringLiteral("usage: tasquel-register")}},
        {"unknown option", {QStringLiteral("--quietly"), QStringLiteral(TASQUEL_LIBRARY)}, 2, {QStringLiteral("--quietly")}},
        {"library not found", {missing}, 1, {missing, QStringLiteral("0x8007007E")}},
        {"not an automation library",
         {QStringLiteral(QT_CORE_LIBRARY)},
         1,
         {QStringLiteral("0x8007007F"), QStringLiteral("not an automation library")}},
        // One failure fails the run; the other libraries are still done.
        {"one of two", {missing, QStringLiteral(PENDRIX_LIBRARY)}, 1, {QStringLiteral("0x8007007E")}},
    };
    // Every case runs against the same registry file, one after another.
    for (const auto& c : cases) {
        const CommandRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
        for (const QString& text : c.said)
            EXPECT_TRUE(result.err.contains(text)) << c.name << ": " << result.err.toStdString();
    }
    // Only the "one of two" case registers anything: the dialog library, despite the missing
    // library listed before it.
    EXPECT_EQ(registered().size(), 1);
}

TEST_F(RegisterCommandTest, ADamagedRegistryIsNamedAndLeftAlone)
{
    QDir().mkpath(QFileInfo(registryFile()).absolutePath());
    QFile file(registryFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Pendrix.cdg]\nLibrary=/usr/lib/libPendrix.so.10\n\x01\x02garbage\n");
    file.close();

    const CommandRun result = run({QStringLiteral(TASQUEL_LIBRARY)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("0x80040201"))) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(registryFile() + QStringLiteral(" is damaged at line 3")))
        << result.err.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file still ends with the damaged line, so the command did not rewrite or repair it.
    EXPECT_TRUE(file.readAll().endsWith("garbage\n"));
}

} // namespace
