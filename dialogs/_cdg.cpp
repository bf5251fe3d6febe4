/*
 * Gives _cdg its defaulted destructor, defined out of line.
 */
#include "pendrix/_cdg.h"

_cdg::~_cdg() = default;
