#include "pendrix/cdg.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"
#include "platform/pendrix/launcher/DesktopLauncher.h"

#include "ErrorNumber.h"
#include "LauncherSandbox.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Pendrix;

namespace {

// Results of the launcher beyond those the platform header names.
constexpr std::uint32_t AccessDenied = 5;
constexpr std::uint32_t NoAssociation = 31;

class Launcher : public ::testing::Test {
protected:
    std::uint32_t start(const QString& commandLine)
    {
        return platform.WinExec(commandLine.toLocal8Bit().constData(), SW_SHOWNORMAL);
    }
    // An application of the sandbox: a desktop entry starting a marker
    // script of the same name.
    void application(const QString& id, const QByteArray& exec, const QByteArray& mimeTypes = {},
                     const QByteArray& more = {})
    {
        sandbox.markerScript(id);
        sandbox.write(QStringLiteral("data/applications/") + id + QStringLiteral(".desktop"),
                      "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + " App\nIcon=" + id.toUtf8()
                          + "-icon\nExec=" + exec + "\nMimeType=" + mimeTypes + "\n" + more);
    }

    LauncherSandbox sandbox;
    QtDialogPlatform platform;
};

} // namespace

// No shell runs the line: its quoting is honoured, nothing is expanded and
// shell operators are plain words.
TEST_F(Launcher, ArgumentsAreSplitAsAShellSplitsThem)
{
    sandbox.markerScript(QStringLiteral("marker"));
    const struct {
        const char* line;
        QStringList arguments;
    } cases[] = {
        {"marker a  b\tc", {u"a"_qs, u"b"_qs, u"c"_qs}},
        {R"(marker "two words" 'single quoted')", {u"two words"_qs, u"single quoted"_qs}},
        {R"(marker back\ slash "q\"uote" 'a\b' "c\d")", {u"back slash"_qs, u"q\"uote"_qs, u"a\\b"_qs, u"c\\d"_qs}},
        {R"(marker $HOME ; echo | x && `id`)", {u"$HOME"_qs, u";"_qs, u"echo"_qs, u"|"_qs, u"x"_qs, u"&&"_qs, u"`id`"_qs}},
        {R"(marker "mixed"'quote'd "" "open quote)", {u"mixedquoted"_qs, QString(), u"open quote"_qs}},
        {"marker", {}},
    };
    for (const auto& c : cases) {
        EXPECT_GT(start(QString::fromUtf8(c.line)), WINEXEC_LAST_ERROR) << c.line;
        const auto run = sandbox.waitForRun(QStringLiteral("marker"));
        ASSERT_TRUE(run) << c.line;
        EXPECT_EQ(run->arguments, c.arguments) << c.line;
    }
}

TEST_F(Launcher, ProgramsThatCannotRunAnswerTheirErrors)
{
    sandbox.write(QStringLiteral("bin/plain"), "#!/bin/sh\n");
    sandbox.write(QStringLiteral("bin/garbage"), QByteArray(64, '\x7f'), true);
    const QString spaced = sandbox.markerScript(QStringLiteral("with space"), QStringLiteral("my tools"));
    const struct {
        QString line;
        std::uint32_t result;
    } cases[] = {
        {u"no-such-program --help"_qs, ERROR_FILE_NOT_FOUND},
        {u"   "_qs, ERROR_FILE_NOT_FOUND},
        {sandbox.path(u"missing/program"_qs), ERROR_FILE_NOT_FOUND},
        {u"plain"_qs, AccessDenied},
        {u"garbage"_qs, ERROR_BAD_FORMAT},
        {u"unknown-scheme:somewhere"_qs, NoAssociation},
        {spaced, 33},
    };
    for (const auto& c : cases)
        EXPECT_EQ(start(c.line), c.result) << c.line.toStdString();
    EXPECT_TRUE(sandbox.waitForRun(QStringLiteral("with space"))) << "a whole line naming a program runs it";

    sandbox.markerScript(QStringLiteral("marker"));
    EXPECT_EQ(DesktopLauncher::start(u"marker"_qs, sandbox.path(u"gone"_qs)), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(sandbox.ran(u"marker"_qs));
}

// Default Applications (skipping one that is not installed) before Added
// Associations before MimeType=, the type's own before its parent's.
TEST_F(Launcher, FilesOpenWithTheApplicationOfTheirType)
{
    application(u"viewer"_qs, "viewer --title %c %k %f %% %d", "text/plain;");
    application(u"sheet"_qs, "sheet %U", "text/csv;");
    application(u"other"_qs, "other %f", "text/plain;text/markdown;");
    application(u"icons"_qs, "icons %i %F", "image/png;");
    sandbox.write(u"config/mimeapps.list"_qs, "[Default Applications]\ntext/plain=gone.desktop;viewer.desktop;\n"
                                              "[Added Associations]\ntext/markdown=sheet.desktop;\n");
    const QString viewerEntry = sandbox.path(u"data/applications/viewer.desktop"_qs);
    const struct {
        const char* file;
        QByteArray content;
        const char* application;
    } cases[] = {
        {"report one.txt", "plain words\n", "viewer"},
        {"code.c", "int main() { return 0; }\n", "viewer"},
        {"data.csv", "a,b\n1,2\n", "sheet"},
        {"notes.md", "# Notes\n", "sheet"},
        {"logo.png", QByteArray::fromHex("89504e470d0a1a0a"), "icons"},
    };
    for (const auto& c : cases) {
        const QString file = sandbox.write(QLatin1String(c.file), c.content);
        EXPECT_EQ(start(u'"' + file + u'"'), 33u) << c.file;
        const auto run = sandbox.waitForRun(QLatin1String(c.application));
        ASSERT_TRUE(run) << c.file;
        const QString url = QUrl::fromLocalFile(file).toString();
        const QStringList expected = QLatin1String(c.application) == u"viewer"
                                         ? QStringList{u"--title"_qs, u"viewer App"_qs, viewerEntry, file, u"%"_qs}
                                     : QLatin1String(c.application) == u"sheet" ? QStringList{url}
                                                                                : QStringList{u"--icon"_qs, u"icons-icon"_qs, file};
        EXPECT_EQ(run->arguments, expected) << c.file;
    }
    const QString unknown = sandbox.write(u"blob.bin"_qs, QByteArray(32, '\x01'));
    EXPECT_EQ(start(unknown), NoAssociation);
}

TEST_F(Launcher, UrlsOpenWithTheirSchemeHandler)
{
    application(u"mailer"_qs, "mailer --compose %u", "x-scheme-handler/mailto;");
    application(u"browser"_qs, "browser", "x-scheme-handler/https;");
    application(u"viewer"_qs, "viewer %f", "text/plain;");
    application(u"shell"_qs, "shell %u", "x-scheme-handler/ssh;", "Terminal=true\n");
    sandbox.markerScript(u"x-terminal-emulator"_qs);
    const QString file = sandbox.write(u"page.txt"_qs, "text\n");
    const struct {
        QString url;
        const char* application;
        QStringList arguments;
    } cases[] = {
        {u"mailto:ana@example.com"_qs, "mailer", {u"--compose"_qs, u"mailto:ana@example.com"_qs}},
        {u"https://example.com/a?b=1"_qs, "browser", {u"https://example.com/a?b=1"_qs}},
        {QUrl::fromLocalFile(file).toString(), "viewer", {file}},
        {u"ssh://host"_qs, "x-terminal-emulator", {u"-e"_qs, u"shell"_qs, u"ssh://host"_qs}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(start(c.url), 33u) << c.url.toStdString();
        const auto run = sandbox.waitForRun(QLatin1String(c.application));
        ASSERT_TRUE(run) << c.url.toStdString();
        EXPECT_EQ(run->arguments, c.arguments);
    }
}

// The control's settings pages reach the desktop's settings program; when
// none is installed the caller gets "File not found".
TEST_F(Launcher, SettingsPagesStartTheDesktopsSettingsProgram)
{
    const struct {
        const char* desktop;
        std::int32_t flags;
        const char* program;
        QString argument;
    } cases[] = {
        {"GNOME", ObjProp_Mouse, "gnome-control-center", u"mouse"_qs},
        {"ubuntu:GNOME", ObjProp_TimeDate, "gnome-control-center", u"datetime"_qs},
        {"GNOME", ObjProp_Internet, "gnome-control-center", u"network"_qs},
        {"KDE", ObjProp_Locale, "systemsettings", u"kcm_regionandlang"_qs},
        {"KDE", ObjProp_MMedia, "systemsettings", u"kcm_pulseaudio"_qs},
        {"XFCE", ObjProp_Screen, "xfce4-display-settings", QString()},
        {"", ObjProp_Network, "gnome-control-center", u"network"_qs},
    };
    cdg control;
    for (const auto& c : cases) {
        sandbox.markerScript(QLatin1String(c.program));
        sandbox.setEnv("XDG_CURRENT_DESKTOP", c.desktop);
        control.setFlags(CommonDialog_Flags(c.flags));
        EXPECT_EQ(errorNumber([&] { control.ShowObjectProp(); }), 0) << c.desktop << " " << c.flags;
        const auto run = sandbox.waitForRun(QLatin1String(c.program));
        ASSERT_TRUE(run) << c.desktop << " " << c.flags;
        EXPECT_EQ(run->arguments, c.argument.isEmpty() ? QStringList() : QStringList{c.argument});
    }

    // An unknown desktop falls back to KDE's program when GNOME's is missing.
    QFile::remove(sandbox.path(u"bin/gnome-control-center"_qs));
    QFile::remove(sandbox.path(u"bin/systemsettings"_qs));
    sandbox.markerScript(u"systemsettings5"_qs);
    sandbox.setEnv("XDG_CURRENT_DESKTOP", "Unknown");
    control.setFlags(ObjProp_Screen);
    control.ShowObjectProp();
    const auto fallback = sandbox.waitForRun(u"systemsettings5"_qs);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->arguments, QStringList{u"kcm_kscreen"_qs});

    sandbox.setEnv("PATH", QByteArray());
    control.setFlags(ObjProp_Mouse);
    EXPECT_EQ(errorNumber([&] { control.ShowObjectProp(); }), 53);
}
