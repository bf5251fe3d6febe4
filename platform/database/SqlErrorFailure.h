#pragma once

#include "platform/failure/Failure.h"

class QSqlError;

// The failure a driver error stands for: the server's native error code
// where there is one (-1 otherwise) and the driver's text.
Failure sqlErrorFailure(const QSqlError& error);
