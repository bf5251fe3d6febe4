#pragma once

#include "tasquel/ErrorDialogPresenter.h"
#include "errortrace/FormGeometry.h"
#include "errortrace/ModError.h"
#include "tasquel/MessageBoxService.h"
#include "platform/tasquel/screen/Twips.h"
#include "platform/tasquel/settings/SettingsStore.h"

#include "tests/fixtures/RecordingMessageBox.h"

#include <QRect>
#include <gtest/gtest.h>
#include <memory>

namespace Tasquel {

// Failures go to the real error dialog, with no geometry stored yet; the
// message box records what it would have shown.
class ErrorDialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsStore::DeleteSection(FormGeometry::applicationName(), QStringLiteral("frmError"));
    }
    void TearDown() override { EXPECT_TRUE(ModError::traceAbsent()); }

    // The dialog's stored place and size, in pixels.
    static QRect storedGeometry()
    {
        const auto value = [](const char* key) {
            return Twips::toPixels(SettingsStore::GetSetting(FormGeometry::applicationName(), QStringLiteral("frmError"),
                                                             QLatin1String(key))
                                       .toFloat());
        };
        return {value("Left"), value("Top"), value("Width"), value("Height")};
    }

    std::shared_ptr<RecordingMessageBox> box = std::make_shared<RecordingMessageBox>();
    ScopedHook<ErrorPresenter> dialogHook = ErrorPresenter::install(std::make_shared<ErrorDialogPresenter>());
    ScopedHook<MessageBoxService> boxHook = MessageBoxService::install(box);
};

} // namespace Tasquel
