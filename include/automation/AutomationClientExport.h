#pragma once

// Symbols are hidden by default; this marks what callers of
// libAutomationClient.so may use.
#define AUTOMATION_CLIENT_EXPORT __attribute__((visibility("default")))
