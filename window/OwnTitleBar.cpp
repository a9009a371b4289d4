#include "OwnTitleBar.h"

namespace {

bool ownTitleBar = false;

} // namespace

void UseOwnTitleBar(bool own)
{
    ownTitleBar = own;
}

bool UsesOwnTitleBar()
{
    return ownTitleBar;
}
