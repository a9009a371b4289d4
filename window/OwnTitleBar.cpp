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

Qt::WindowFlags TopLevelFlags(Qt::WindowType type, Qt::WindowFlags buttons)
{
    // Qt takes any of the title bar's hints to mean a frame from the desktop, so the frameless
    // window has none; and without CustomizeWindowHint it would add the default buttons,
    // maximise among them.
    if (ownTitleBar)
        return type | Qt::FramelessWindowHint;
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons;
}

QLayout::SizeConstraint TopLevelSizeConstraint()
{
    return ownTitleBar ? QLayout::SetMinimumSize : QLayout::SetFixedSize;
}
