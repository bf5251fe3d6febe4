// The start-up procedure's parts that need no LibreOffice: the workbook's
// path and the URL LibreOffice loads it from, and start-up with nothing
// registered (every step fails and is skipped).
#include "automation-client/ScratchRegistry.h"
#include "startup/StartupProcedure.h"
#include "startup/spreadsheet/LocalFileUrl.h"

#include <gtest/gtest.h>

using Orvelin::StartupProcedure;

namespace {

TEST(WorkbookPath, IsTheFolderASeparatorAndTheNameAndLoadsFromTheFileItNames)
{
    const struct {
        const char* folder;
        const char* path;
        const char* url;
    } cases[] = {
        {"/opt/orvelin", "/opt/orvelin/Prueba.xls", "file:///opt/orvelin/Prueba.xls"},
        // The root keeps its separator: two before the name, still the
        // file at the root rather than a host named Prueba.xls.
        {"/", "//Prueba.xls", "file:///Prueba.xls"},
        {"/tmp/con espacio", "/tmp/con espacio/Prueba.xls", "file:///tmp/con%20espacio/Prueba.xls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString path = StartupProcedure::workbookPath(QString::fromUtf8(c.folder));
        EXPECT_EQ(path, QString::fromUtf8(c.path));
        EXPECT_EQ(Orvelin::localFileUrl(path), QString::fromUtf8(c.url));
    }
}

TEST(StartupProcedure, WithNothingRegisteredEveryStepIsSkippedAndTheReferencesStayEmpty)
{
    const ScratchRegistry registry;
    StartupProcedure startup(QStringLiteral("/nonexistent"));
    EXPECT_NO_THROW(startup.run());
    EXPECT_FALSE(startup.reportEngine().has_value());
    EXPECT_FALSE(startup.spreadsheet().has_value());
    EXPECT_EQ(startup.workbook(), nullptr);
}

} // namespace
