// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBoxes.h"

#include "MessageBox.h"

#include <QPushButton>

// Swaps in the shared OK icon before the box is shown, then hands the keyboard to the parent, if
// any, once it closes.
void MessageBoxes::Show(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    MessageBox box(icon, title, text, frame, parent);
    if (QPushButton* ok = box.okButton(); !ok->icon().isNull()) {
        if (okIcon.isNull())
            okIcon = ok->icon();
        ok->setIcon(okIcon);
    }
    showing = true;
    // exec() runs a nested event loop, so code called from it meanwhile sees isShowing() return
    // true.
    box.exec();
    showing = false;
    if (parent)
        TakeKeyboard(parent, frame);
}
