/*
 * Checks that FormGeometry writes a window's normal frame geometry to the settings store in twips
 * and reads it back. The values go under a section named after the window's object name. Each test
 * starts from an empty section and a 400x300 window at (100, 80). Failures inside FormGeometry
 * reach the installed ScriptedPresenter as reports and are answered from its answers list.
 * TearDown requires the ModError trace to be empty afterwards, whether the call succeeded or
 * reported.
 */
#include "errortrace/FormGeometry.h"
#include "errortrace/ModError.h"
#include "platform/tasquel/screen/Twips.h"
#include "platform/tasquel/settings/SettingsStore.h"

#include "tests/fixtures/ScriptedPresenter.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

class FormGeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The object name is the settings section, so it is set before the section is deleted and
        // before any read.
        window.setObjectName(u"frmPrueba"_qs);
        // Clears values left by earlier runs, so the restore tests see only the keys they write.
        SettingsStore::DeleteSection(FormGeometry::applicationName(), window.objectName());
        window.setGeometry(100, 80, 400, 300);
    }
    void TearDown() override { EXPECT_TRUE(ModError::traceAbsent()); }

    QString stored(const char* key) const
    {
        return SettingsStore::GetSetting(FormGeometry::applicationName(), window.objectName(), QLatin1String(key));
    }
    void save()
    {
        QWidget* frm = &window;
        FormGeometry::NKGuardarParametrosForma(frm);
    }
    void restore(bool withSize)
    {
        QWidget* frm = &window;
        FormGeometry::NKObtenerParametrosForma(frm, withSize);
    }

    // Declared before presenterHook, so the presenter exists when the hook installs it.
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    ScopedHook<ErrorPresenter> presenterHook = ErrorPresenter::install(presenter);
    QWidget window;
};

TEST_F(FormGeometryTest, SavesTheNormalGeometryInTwips)
{
    window.show();
    // Lets the shown window get its frame before the normal frame geometry is taken.
    QApplication::processEvents();
    const QRect normal = window.frameGeometry();
    window.setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    // If maximising left the frame unchanged, the test could not tell the normal geometry from the
    // maximised one.
    ASSERT_NE(window.frameGeometry(), normal);
    save();
    EXPECT_EQ(stored("WindowsState"), u"0"_qs);
    // Saving records state 0 and leaves the window out of the maximised state.
    EXPECT_FALSE(window.isMaximized());
    // The normal geometry, frame included, not the maximised one.
    EXPECT_EQ(stored("Width").toFloat(), Twips::fromPixels(normal.width()));
    EXPECT_EQ(stored("Height").toFloat(), Twips::fromPixels(normal.height()));
    EXPECT_EQ(stored("Top").toFloat(), Twips::fromPixels(normal.top()));
    EXPECT_EQ(stored("Left").toFloat(), Twips::fromPixels(normal.left()));
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(FormGeometryTest, RestoresPlaceAndSizeOnlyWhenAsked)
{
    const QString app = FormGeometry::applicationName();
    const QString section = window.objectName();
    // Each key holds the text of a twips value, so 10 pixels stored here comes back below as a
    // frame left of 10.
    SettingsStore::SaveSetting(app, section, u"Left"_qs, QString::number(Twips::fromPixels(10)));
    SettingsStore::SaveSetting(app, section, u"Top"_qs, QString::number(Twips::fromPixels(20)));
    SettingsStore::SaveSetting(app, section, u"Width"_qs, QString::number(Twips::fromPixels(640)));
    SettingsStore::SaveSetting(app, section, u"Height"_qs, QString::number(Twips::fromPixels(480)));

    restore(false);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(10, 20));
    // Without size only the frame's top-left moves; the client size stays at the 400x300 set in
    // SetUp.
    EXPECT_EQ(window.size(), QSize(400, 300));

    restore(true);
    EXPECT_EQ(window.frameGeometry().size(), QSize(640, 480));
}

TEST_F(FormGeometryTest, WithoutStoredValuesTheWindowStaysAsItIs)
{
    const QRect before = window.frameGeometry();
    restore(true);
    EXPECT_EQ(window.frameGeometry(), before);
    // With no stored state, neither minimised nor maximised is applied.
    EXPECT_EQ(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
}

TEST_F(FormGeometryTest, AStoredTextThatIsNoNumberFailsThroughTheDialog)
{
    SettingsStore::SaveSetting(FormGeometry::applicationName(), window.objectName(), u"Top"_qs, u"arriba"_qs);
    presenter->answers = {Answer::Ignore};
    restore(true);
    ASSERT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(presenter->reports.first().number(), 13);
    EXPECT_EQ(presenter->reports.first().trace(),
              QStringList{u"modError:NKObtenerParametrosForma(frmPrueba,True)"_qs});
    // Top keeps the 80 from SetUp because the failed step was ignored.
    EXPECT_EQ(window.frameGeometry().top(), 80);
}

TEST_F(FormGeometryTest, WithoutAWindowEveryStepFailsThroughTheDialog)
{
    for (bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "save" : "restore");
        presenter->reports.clear();
        // More Ignore answers than failing steps, so each step gets one and the call runs to its
        // end.
        presenter->answers = QList<Answer>(20, Answer::Ignore);
        QWidget* none = nullptr;
        bool withSize = true;
        if (saving)
            FormGeometry::NKGuardarParametrosForma(none);
        else
            FormGeometry::NKObtenerParametrosForma(none, withSize);
        ASSERT_FALSE(presenter->reports.isEmpty());
        for (const ErrorReport& report : presenter->reports)
            EXPECT_EQ(report.number(), 91);
    }
}

} // namespace

} // namespace Tasquel
