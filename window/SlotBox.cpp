// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SlotBox.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SlotBox::SlotBox(int slot, QWidget* parent) : QLineEdit(parent), slotIndex(slot)
{
    setObjectName(QStringLiteral("txtSolve(%1)").arg(slot));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Undo at once anything that still edits the text directly, such as the accessibility
    // editable-text interface.
    connect(this, &QLineEdit::textChanged, this, &SlotBox::restoreEntry);
}

void SlotBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (hasFocus())
        return; // the style's frame shows the focus
    const QColor text = palette().color(QPalette::Text), ground = palette().color(QPalette::Base);
    const QColor edge((text.red() + ground.red()) / 2, (text.green() + ground.green()) / 2,
                      (text.blue() + ground.blue()) / 2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

void SlotBox::showEntry(const QString& text)
{
    entryText = text;
    setText(text);
}

void SlotBox::restoreEntry()
{
    if (text() != entryText)
        setText(entryText);
}

bool SlotBox::event(QEvent* event)
{
    // QLineEdit overrides Ctrl+C, Ctrl+X and other editing shortcuts; this box leaves every
    // shortcut to the menus.
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void SlotBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT focusReceived(slotIndex, event->reason());
}

void SlotBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
        Q_EMIT keyDown(slotIndex, SlotKey::Right);
        break;
    case Qt::Key_Left:
        Q_EMIT keyDown(slotIndex, SlotKey::Left);
        break;
    case Qt::Key_Delete:
        Q_EMIT keyDown(slotIndex, SlotKey::Delete);
        break;
    default:
        break;
    }
    // With Ctrl, Alt or Meta held a key types nothing, whatever text the platform gives it.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QList<uint> typed = event->text().toUcs4();
        if (!typed.isEmpty()) {
            for (uint c : typed)
                Q_EMIT characterTyped(slotIndex, c);
        } else if (event->key() == Qt::Key_Backspace) {
            Q_EMIT characterTyped(slotIndex, kBackspace);
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            Q_EMIT characterTyped(slotIndex, kEnter);
        }
    }
    // Never passed on to QLineEdit, which would edit the text.
    event->accept();
}

void SlotBox::inputMethodEvent(QInputMethodEvent* event)
{
    for (uint c : event->commitString().toUcs4())
        Q_EMIT characterTyped(slotIndex, c);
    event->accept();
}

void SlotBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) // would paste the selection on X11
        event->accept();
    else
        QLineEdit::mousePressEvent(event);
}

void SlotBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        event->accept();
    else
        QLineEdit::mouseReleaseEvent(event);
}
