// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include "TitleBar.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

constexpr QChar kBreak(0x200B); // zero-width space: a place to break the line, not drawn

// What a frame's title bar takes beside its title: the window's icon and three buttons, each
// about a line of the title's font high, with room around them.
int FrameAround(const QFontMetrics& title)
{
    return 4 * (title.height() + 8) + 32;
}

QStyle::StandardPixmap PixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::NoIcon:
        break;
    }
    return QStyle::SP_CustomBase;
}

// Returns `piece` with a break between each two graphemes, so that an accent stays with its
// letter.
QString BreakAnywhere(const QString& piece)
{
    QString out;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
        if (from > 0)
            out += kBreak;
        out += QStringView(piece).sliced(from, to - from);
        from = to;
    }
    return out;
}

} // namespace

QString WithLineBreaks(const QString& text, const QFontMetrics& metrics, int width)
{
    // Pieces end at a space, a line end or a "/"; a "/" stays with the piece before it.
    QString out;
    QString piece;
    const auto flush = [&] {
        out += metrics.horizontalAdvance(piece) > width ? BreakAnywhere(piece) : piece;
        piece.clear();
    };
    for (QChar c : text) {
        if (c.isSpace()) {
            flush();
            out += c;
        } else if (c == QLatin1Char('/')) {
            piece += c;
            flush();
            out += kBreak;
        } else {
            piece += c;
        }
    }
    flush();
    if (out.endsWith(kBreak))
        out.chop(1);
    return out;
}

MessageBox::MessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                       Frame frame, QWidget* parent)
    : QDialog(parent), shownIcon(icon), shownText(text)
{
    setObjectName(QStringLiteral("messageBox"));
    setWindowTitle(title);
    setModal(true);
    // A box that closes never ends the program, not even before the window is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(TopLevelFlags(frame, Qt::Dialog, Qt::WindowCloseButtonHint));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    TitleBar* titleBar = frame == Frame::OwnTitleBar ? new TitleBar(this, false) : nullptr;
    if (titleBar)
        outer->addWidget(titleBar);

    // The content, in the middle of whatever size the box is given.
    auto* body = new QGridLayout;
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    body->setContentsMargins(margin, margin, margin, margin);
    int column = 0;
    if (const QStyle::StandardPixmap pixmap = PixmapOf(icon); pixmap != QStyle::SP_CustomBase) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto* iconLabel = new QLabel(this);
        iconLabel->setObjectName(QStringLiteral("iconLabel"));
        iconLabel->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(size, size));
        iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        body->addWidget(iconLabel, 0, column++, Qt::AlignTop);
    }

    // Wrapped as Qt's own boxes wrap: at half the screen's width, 500 pixels at most.
    const QSize screenSize = screen()->availableGeometry().size();
    const int available = screenSize.width();
    const int textLimit = std::max(std::min(available / 2, 500), 100);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("textLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Not for selecting: a copy would carry the invisible breaks, and a path with them is another
    // path. Standard error has the line whole.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    const QString shown = WithLineBreaks(text, label->fontMetrics(), textLimit);
    label->setText(shown);
    label->setAccessibleName(text);
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, textLimit, INT_MAX / 2),
                                                           Qt::AlignLeft | Qt::TextWordWrap, shown);
    label->setFixedSize(needed.size());
    // A text taller than most of the screen (a list of folders from a long search path) scrolls,
    // so that the box stays on the screen with its OK button.
    const int textHeightLimit = std::max(screenSize.height() * 2 / 3, 100);
    QWidget* shownText = label;
    if (needed.height() > textHeightLimit) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("textScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setWidget(label);
        const int bar = scroll->verticalScrollBar()->sizeHint().width();
        scroll->setFixedSize(needed.width() + bar, textHeightLimit);
        shownText = scroll;
    }
    body->addWidget(shownText, 0, column);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    body->addWidget(buttons, 1, 0, 1, column + 1);

    // Where the desktop draws the title, the box leaves room for it.
    if (!titleBar) {
        QFont titleFont = font();
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        const int titleWidth = metrics.horizontalAdvance(title) + FrameAround(metrics);
        body->addItem(new QSpacerItem(std::min(titleWidth, available), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      2, 0, 1, column + 1);
    }

    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    middle->addLayout(body);
    middle->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(middle);
    outer->addStretch(1);
    new DesignSize(this, frame);
}

void MessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
