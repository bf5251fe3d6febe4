#pragma once

// Symbols are hidden by default; this marks what callers of libPendrix.so may
// use. Everything in platform/pendrix/dialogs/ belongs to Pendrix, never to Tasquel.
#define PENDRIX_EXPORT __attribute__((visibility("default")))
