#include "dialogs/_cdg.h"

_cdg::~_cdg() = default;
