/*
 * Tests ClassRegistry, which finds class entries in a writable user file first and then in a list
 * of read-only system files. The fixture places the user file and two system files under one
 * temporary folder. addToSystem fills a system file through a registry whose only file is that
 * one. The tests cover lookup order and case, replacing and removing entries, hand-written files,
 * default locations from the data-folder variables, damaged files, and several processes writing
 * at once.
 */
#include "automation/ClassRegistry.h"
#include "ScopedVariable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Automation;

namespace {

// The two entries used throughout: a name, a class identifier in upper case, a library path, a
// second identifier and an interface name.
const ClassEntry Schema{QStringLiteral("Tasquel.nkMySQL"), QStringLiteral("{A0810000-0000-4000-8000-000000000001}"),
                        QStringLiteral("/usr/lib/libTasquel.so.1"), QStringLiteral("{B0810000-0000-4000-8000-000000000001}"),
                        QStringLiteral("_nkMySQL")};
const ClassEntry Dialogs{QStringLiteral("Pendrix.cdg"), QStringLiteral("{A0810000-0000-4000-8000-000000000002}"),
                         QStringLiteral("/usr/lib/libPendrix.so.10"), QStringLiteral("{B0810000-0000-4000-8000-000000000002}"),
                         QStringLiteral("_cdg")};

// The entry is taken by value, so only the copy gets the new library.
ClassEntry servedBy(ClassEntry entry, const QString& library)
{
    entry.library = library;
    return entry;
}

QByteArray contents(const QString& file)
{
    QFile f(file);
    // A missing or unopenable file reads as empty, so before and after can still be compared for
    // the folder and unreadable cases.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class ClassRegistryTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return folder_.filePath(relative); }
    QString userFile() const { return path(QStringLiteral("home/automation/classes.ini")); }
    QString systemFile(int n) const { return path(QStringLiteral("system%1/automation/classes.ini").arg(n)); }
    // A fresh ClassRegistry on each call, with the user file ahead of system files 1 and 2.
    ClassRegistry registry() const { return ClassRegistry(userFile(), {systemFile(1), systemFile(2)}); }
    void addToSystem(int n, const ClassEntry& entry)
    {
        // A registry with no system files writes its single file, which registry() then reads as a
        // system file.
        ClassRegistry system(systemFile(n), {});
        ASSERT_EQ(system.add({entry}), S_OK) << system.lastError().toStdString();
    }

    QTemporaryDir folder_;
};

TEST_F(ClassRegistryTest, FindsByNameOrIdentifierInAnyCaseAndTheUsersClassOverTheSystems)
{
    // The system's Schema names another library, so finding the user's library shows that the
    // user's file wins.
    addToSystem(1, servedBy(Schema, QStringLiteral("/usr/lib/old/libTasquel.so.1")));
    addToSystem(2, Dialogs);
    ClassRegistry user = registry();
    ASSERT_EQ(user.add({Schema}), S_OK) << user.lastError().toStdString();

    const struct {
        QString key;
        QString library;
    } cases[] = {
        {QStringLiteral("Tasquel.nkMySQL"), Schema.library},
        {QStringLiteral("TASQUEL.NKMYSQL"), Schema.library},
        {Schema.classId, Schema.library},
        {Schema.classId.toLower(), Schema.library},
        {QStringLiteral("pendrix.CDG"), Dialogs.library},
        {Dialogs.classId.toLower(), Dialogs.library},
    };
    // Each key must be found with S_OK: names and identifiers in either case, including Dialogs,
    // which is only in the second system file.
    for (const auto& c : cases) {
        HRESULT status = E_FAIL;
        const std::optional<ClassEntry> found = user.find(c.key, &status);
        EXPECT_EQ(status, S_OK) << c.key.toStdString();
        ASSERT_TRUE(found) << c.key.toStdString();
        EXPECT_EQ(found->library, c.library) << c.key.toStdString();
    }
    // Schema is in both the user's file and system file 1, yet entries lists it once, so the count
    // is 2, and the user's entry comes first.
    const QList<ClassEntry> all = user.entries();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.at(0).library, Schema.library);
    EXPECT_EQ(all.at(0).interfaceName, Schema.interfaceName);
    EXPECT_EQ(all.at(1).progId, Dialogs.progId);
}

TEST_F(ClassRegistryTest, AnUnknownClassIsNotRegistered)
{
    ClassRegistry user = registry();
    ASSERT_EQ(user.add({Schema}), S_OK);
    HRESULT status = S_OK;
    EXPECT_FALSE(user.find(QStringLiteral("Tasquel.Missing"), &status));
    // A miss is not a read error: the status says not registered and lastError names the key. A
    // file that does not exist at all is the same miss.
    EXPECT_EQ(status, REGDB_E_CLASSNOTREG);
    EXPECT_TRUE(user.lastError().contains(QStringLiteral("Tasquel.Missing")));
    EXPECT_FALSE(ClassRegistry(path(QStringLiteral("nowhere/classes.ini")), {}).find(Schema.progId, &status));
    EXPECT_EQ(status, REGDB_E_CLASSNOTREG);
}

TEST_F(ClassRegistryTest, AddingAClassAgainReplacesItByNameOrIdentifier)
{
    ClassRegistry user = registry();
    ASSERT_EQ(user.add({Schema, Dialogs}), S_OK);
    // Adding Schema again with a new library replaces it by name. renamed shares only Dialogs'
    // identifier, in lower case, and still replaces Dialogs, so two entries remain.
    ASSERT_EQ(user.add({servedBy(Schema, QStringLiteral("/opt/libTasquel.so.1"))}), S_OK);
    ClassEntry renamed = Dialogs;
    renamed.progId = QStringLiteral("Pendrix.cdg2");
    renamed.classId = Dialogs.classId.toLower();
    ASSERT_EQ(user.add({renamed}), S_OK);

    const QList<ClassEntry> all = user.entries();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(user.find(Schema.progId)->library, QStringLiteral("/opt/libTasquel.so.1"));
    EXPECT_EQ(user.find(Dialogs.classId)->progId, QStringLiteral("Pendrix.cdg2"));
    // The old Dialogs name went away with the entry that replaced it.
    EXPECT_FALSE(user.find(Dialogs.progId));
}

TEST_F(ClassRegistryTest, RemovingALibraryLeavesTheOtherLibrarysClasses)
{
    ClassEntry second = Schema;
    second.progId = QStringLiteral("Tasquel.Other");
    second.classId = QStringLiteral("{A0810000-0000-4000-8000-000000000003}");
    ClassRegistry user = registry();
    ASSERT_EQ(user.add({Schema, Dialogs, second}), S_OK);
    // second uses Schema's library in the user's file, and another library in system file 1.
    addToSystem(1, servedBy(second, QStringLiteral("/usr/lib/system/libTasquel.so.1")));

    // Removing by library drops Schema and second from the user's file and keeps Dialogs.
    EXPECT_EQ(user.removeLibrary(Schema.library), S_OK);
    EXPECT_FALSE(user.find(Schema.progId));
    EXPECT_TRUE(user.find(Dialogs.progId));
    // Only the writable file is touched: the system's class shows again.
    EXPECT_EQ(user.find(second.progId)->library, QStringLiteral("/usr/lib/system/libTasquel.so.1"));
    // Removing a library that is no longer listed still answers S_OK.
    EXPECT_EQ(user.removeLibrary(Schema.library), S_OK);

    // Another link to the library's file names the same library.
    writeBytes(path(QStringLiteral("lib/libDialogs.so.10")), "library");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("lib/libDialogs.so.10")), path(QStringLiteral("lib/libDialogs.so"))));
    ASSERT_EQ(user.add({servedBy(Dialogs, path(QStringLiteral("lib/libDialogs.so")))}), S_OK);
    // The entry was added under the link's path and removed under the target's path, so libraries
    // are compared by the file they resolve to.
    EXPECT_EQ(user.removeLibrary(path(QStringLiteral("lib/libDialogs.so.10"))), S_OK);
    EXPECT_FALSE(user.find(Dialogs.progId));
}

TEST_F(ClassRegistryTest, ReadsAFileAPersonWrote)
{
    // The text has a comment line, spaces around "=", a lower-case identifier and a comma inside
    // the library path; the Broken group has no Library line.
    writeBytes(userFile(), "; classes of this machine\n"
                           "[Tasquel.nkMySQL]\n"
                           "ClassId = {a0810000-0000-4000-8000-000000000001}\n"
                           "Library = /home/me/build,2/libTasquel.so.1\n"
                           "InterfaceName = _nkMySQL\n"
                           "\n"
                           "[Broken]\n"
                           "ClassId = {A0810000-0000-4000-8000-000000000009}\n");
    const ClassRegistry user = registry();
    // The upper-case identifier finds the lower-case one written in the file.
    const std::optional<ClassEntry> found = user.find(Schema.classId);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->progId, Schema.progId);
    EXPECT_EQ(found->library, QStringLiteral("/home/me/build,2/libTasquel.so.1"));
    EXPECT_EQ(found->interfaceName, QStringLiteral("_nkMySQL"));
    // A class without a library cannot be served, so it is not there.
    EXPECT_FALSE(user.find(QStringLiteral("Broken")));
}

TEST_F(ClassRegistryTest, TheDefaultFilesFollowTheDataFolders)
{
    // The data variables point at the fixture's home folder and its two system folders, joined by
    // ':'. AUTOMATION_REGISTRY is set empty, which the default registry treats as naming no file.
    const ScopedVariable home("XDG_DATA_HOME", path(QStringLiteral("home")));
    const ScopedVariable dirs("XDG_DATA_DIRS", path(QStringLiteral("system1")) + QLatin1Char(':') +
                                                   path(QStringLiteral("system2")));
    const ScopedVariable chosen("AUTOMATION_REGISTRY", QString());
    addToSystem(2, Dialogs);
    // The default writable file is automation/classes.ini under XDG_DATA_HOME, and Dialogs is
    // found under the second XDG_DATA_DIRS folder.
    ClassRegistry user;
    EXPECT_EQ(user.writableFile(), userFile());
    EXPECT_TRUE(user.find(Dialogs.progId));

    // A file named in AUTOMATION_REGISTRY becomes the writable file, and the system folders are
    // still read.
    const ScopedVariable named("AUTOMATION_REGISTRY", path(QStringLiteral("chosen.ini")));
    EXPECT_EQ(ClassRegistry().writableFile(), path(QStringLiteral("chosen.ini")));
    EXPECT_TRUE(ClassRegistry().find(Dialogs.progId));
}

TEST_F(ClassRegistryTest, ADamagedFileIsAClearErrorAndIsLeftAsItWas)
{
    // Four ways a file cannot be read: binary bytes, a group header without its closing bracket, a
    // folder where the file should be, and a file without read permission.
    const struct {
        const char* name;
        std::function<void(const QString&)> damage;
    } cases[] = {
        {"binary garbage",
         [](const QString& file) { writeBytes(file, QByteArray("\x7f" "ELF\x02\x01\x01\0\0\xff\xfe[\x01=\n\0\x80", 20)); }},
        {"unterminated group", [](const QString& file) { writeBytes(file, "[Tasquel.nkMySQL\nClassId={A}\nLibrary=/x.so\n"); }},
        {"folder", [](const QString& file) { QDir().mkpath(file); }},
        {"unreadable",
         [](const QString& file) {
             writeBytes(file, "[Tasquel.nkMySQL]\nLibrary=/x.so\n");
             QFile::setPermissions(file, QFileDevice::WriteOwner);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "unreadable" && geteuid() == 0)
            continue; // permissions do not stop the superuser
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("automation/classes.ini"));
        c.damage(file);
        // Kept to check afterwards that neither add nor removeLibrary changed a file that could
        // not be read.
        const QByteArray before = contents(file);

        ClassRegistry damaged(file, {});
        HRESULT status = S_OK;
        EXPECT_FALSE(damaged.find(Schema.progId, &status));
        // Reads fail with REGDB_E_READREGDB and a message naming the file, and writes are refused
        // with REGDB_E_WRITEREGDB.
        EXPECT_EQ(status, REGDB_E_READREGDB);
        EXPECT_TRUE(damaged.lastError().contains(file)) << damaged.lastError().toStdString();
        damaged.entries(&status);
        EXPECT_EQ(status, REGDB_E_READREGDB);
        EXPECT_EQ(damaged.add({Dialogs}), REGDB_E_WRITEREGDB);
        EXPECT_TRUE(damaged.lastError().contains(file)) << damaged.lastError().toStdString();
        EXPECT_EQ(damaged.removeLibrary(Schema.library), REGDB_E_WRITEREGDB);
        EXPECT_EQ(contents(file), before);
        // Behind a good user's file, a damaged system file is still an error.
        ClassRegistry behind(scratch.filePath(QStringLiteral("user.ini")), {file});
        // user.ini does not exist, so the lookup goes on to the damaged system file and fails
        // there.
        EXPECT_FALSE(behind.find(Schema.progId, &status));
        EXPECT_EQ(status, REGDB_E_READREGDB);
    }
}

TEST_F(ClassRegistryTest, WritersInSeveralProcessesKeepEachOthersClasses)
{
    // Six processes each add five classes to the same user file at once, and all 30 must remain,
    // so no writer may drop what another wrote in between.
    constexpr int writers = 6;
    constexpr int classesEach = 5;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int w = 0; w < writers; ++w) {
        QStringList arguments{userFile()};
        for (int c = 0; c < classesEach; ++c)
            arguments << QStringLiteral("Writer%1.Class%2").arg(w).arg(c);
        processes.push_back(std::make_unique<QProcess>());
        // REGISTRY_WRITER takes the user file first and then the names to add.
        processes.back()->start(QStringLiteral(REGISTRY_WRITER), arguments);
    }
    for (auto& process : processes) {
        // A writer still running after a minute fails the test.
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    HRESULT status = E_FAIL;
    const QList<ClassEntry> all = registry().entries(&status);
    EXPECT_EQ(status, S_OK);
    EXPECT_EQ(all.size(), writers * classesEach);
    for (int w = 0; w < writers; ++w)
        for (int c = 0; c < classesEach; ++c)
            EXPECT_TRUE(registry().find(QStringLiteral("Writer%1.Class%2").arg(w).arg(c))) << w << "," << c;
    // No lock file beside the user file is left behind once the writers are done.
    EXPECT_FALSE(QFile::exists(userFile() + QStringLiteral(".lock")));
}

} // namespace
