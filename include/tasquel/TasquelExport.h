#pragma once

// Symbols are hidden by default; this marks the classes that callers of
// libTasquel.so may use.
#define TASQUEL_EXPORT __attribute__((visibility("default")))
