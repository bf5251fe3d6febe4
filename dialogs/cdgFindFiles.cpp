#include "pendrix/cdg.h"

// The window opens beside the application and searches from scratch.
void cdg::ShowFindFiles()
{
    platform_->SHFindFiles(0, 0);
}
