#pragma once

#include "automation/CallError.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

// The CallError `act` throws; a test fails when it throws none.
inline Automation::CallError errorOf(const std::function<void()>& act)
{
    try {
        act();
    } catch (const Automation::CallError& error) {
        return error;
    }
    ADD_FAILURE() << "no CallError";
    return Automation::CallError(0, QString(), Automation::S_OK);
}

// A call by name that must fail, and the number and status it must fail with.
struct FailingCall {
    const char* what;
    std::function<void()> act;
    int number;
    Automation::HRESULT status;
};

// Expects each call to fail so, naming `source` as what raised the error.
inline void expectFailures(std::initializer_list<FailingCall> calls, const QString& source)
{
    for (const FailingCall& call : calls) {
        const Automation::CallError error = errorOf(call.act);
        EXPECT_EQ(error.number(), call.number) << call.what;
        EXPECT_EQ(error.status(), call.status) << call.what;
        EXPECT_EQ(error.source(), source) << call.what;
    }
}
