#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

// What a frame's title bar takes beside its title: the window's icon and three buttons, each
// about a line of the title's font high, with room around them.
int FrameAround(const QFontMetrics& title)
{
    return 4 * (title.height() + 8) + 32;
}

} // namespace

void MessageBoxes::Show(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok); ok && !ok->icon().isNull()) {
        if (okIcon.isNull())
            okIcon = ok->icon();
        ok->setIcon(okIcon);
    }
    // Window managers draw titles in a bold font about the size of the application's.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(title) + FrameAround(metrics);
    // The box sets its own size from its layout, so the width goes in there, as a row of its own.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}
