#include "SlotBox.h"

#include <QFocusEvent>

SlotBox::SlotBox(int slot, QWidget* parent) : QLineEdit(parent), index(slot)
{
    setObjectName(QStringLiteral("txtSolve(%1)").arg(slot));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void SlotBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT focusReceived(index, event->reason());
}
