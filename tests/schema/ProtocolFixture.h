#pragma once

#include "errortrace/ModError.h"
#include "tests/fixtures/RecordingMessageBox.h"
#include "tests/fixtures/ScriptedPresenter.h"

#include <gtest/gtest.h>
#include <ostream>

namespace Tasquel {

// Lets a failed comparison show texts as text.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

// Every nkMySQL method answers failures through the protocol: the presenter
// and the message box stand in for the user, and whatever the answers were,
// no procedure may stay in the trace once its call returns.
class ProtocolFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ModError::traceAbsent()) << "a previous test left the trace behind";
    }
    void TearDown() override
    {
        EXPECT_TRUE(ModError::traceAbsent()) << ModError::traceEntries().join(u" | "_qs).toStdString();
    }

    void answer(QList<Answer> answers) { presenter->answers = std::move(answers); }

    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::shared_ptr<RecordingMessageBox> box = std::make_shared<RecordingMessageBox>();
    // In place for the test's whole life, and gone before the next test.
    ScopedHook<ErrorPresenter> presenterHook = ErrorPresenter::install(presenter);
    ScopedHook<MessageBoxService> boxHook = MessageBoxService::install(box);
};

} // namespace Tasquel
