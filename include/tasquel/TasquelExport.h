#pragma once

// Symbols are hidden by default; this marks the classes that callers of
// libTasquel.so may use.
#define TASQUEL_EXPORT __attribute__((visibility("default")))
// Marks the members of an exported class that only the library itself
// calls, so that they stay out of its interface.
#define TASQUEL_NO_EXPORT __attribute__((visibility("hidden")))
