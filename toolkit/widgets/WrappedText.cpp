// SPDX-License-Identifier: MIT

#include "WrappedText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

// Takes over a label's painting, mouse, keys and context menu as its event filter. Painting and
// pointer hits both lay the label's current text out afresh through layOut(), so a click lands on
// the character drawn there. select() records a pair of offsets with the text they belong to and
// asks for a repaint; painting and copying read them back through selectedText(). The label is
// also the parent, so the filter goes when the label does.
WrappedText::WrappedText(QLabel *label) : QObject(label), m_label(label)
{
    // A click gives the label the focus, for Ctrl+C; the Tab key passes it by.
    label->setFocusPolicy(Qt::ClickFocus);
    label->setCursor(Qt::IBeamCursor);
    label->installEventFilter(this);
}

void WrappedText::layOut(QTextLayout &layout) const
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(m_label->text());
    layout.setFont(m_label->font());
    layout.setTextOption(option);
    const qreal lineSpacing = QFontMetricsF(m_label->font(), m_label).lineSpacing();
    const int width = m_label->contentsRect().width();
    qreal y = 0;
    layout.beginLayout();
    // A line's width must be set before the next createLine(), since it decides how much text the
    // line takes; an invalid line means the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += lineSpacing;
    }
    layout.endLayout();
}

int WrappedText::cursorAt(const QPoint &position) const
{
    QTextLayout layout(QString(), m_label->font(), m_label);
    layOut(layout);
    const QPointF inText = position - m_label->contentsRect().topLeft();
    for (int k = 0; k < layout.lineCount(); ++k) {
        const QTextLine line = layout.lineAt(k);
        if (inText.y() < line.y() + line.height())
            return line.xToCursor(inText.x());
    }
    return int(m_label->text().size());
}

QString WrappedText::selectedText() const
{
    // Offsets made in another text could point anywhere in this one, so they count as no
    // selection.
    if (m_selectedIn != m_label->text())
        return {};
    // A drag to the left leaves the cursor before the anchor: anchor 7 and cursor 3 give the 4
    // characters from 3.
    return m_selectedIn.mid(std::min(m_anchor, m_cursor), std::abs(m_cursor - m_anchor));
}

void WrappedText::select(int anchor, int cursor)
{
    m_selectedIn = m_label->text();
    m_anchor = anchor;
    m_cursor = cursor;
    m_label->update();
}

void WrappedText::copy() const
{
    if (!selectedText().isEmpty())
        QGuiApplication::clipboard()->setText(selectedText());
}

void WrappedText::offerSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && !selectedText().isEmpty())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// True ends the event here; false lets the label handle it too.
bool WrappedText::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        QTextLayout layout(QString(), m_label->font(), m_label);
        layOut(layout);
        QList<QTextLayout::FormatRange> selections;
        const QString selected = selectedText();
        if (!selected.isEmpty()) {
            QTextLayout::FormatRange range;
            range.start = std::min(m_anchor, m_cursor);
            range.length = int(selected.size());
            range.format.setBackground(m_label->palette().highlight());
            range.format.setForeground(m_label->palette().highlightedText());
            selections.append(range);
        }
        QPainter painter(m_label);
        painter.setPen(m_label->palette().color(m_label->foregroundRole()));
        layout.draw(&painter, m_label->contentsRect().topLeft(), selections);
        // The label's own painting must not run, or it would draw its text over this one.
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const int at = cursorAt(mouse->position().toPoint());
        // An empty selection drops the earlier one and sets the anchor that a drag then keeps.
        select(at, at);
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        select(m_anchor, cursorAt(mouse->position().toPoint()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        offerSelection();
        return false;
    case QEvent::MouseButtonDblClick:
        select(0, int(m_label->text().size()));
        offerSelection();
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            copy();
            return true;
        }
        if (key->matches(QKeySequence::SelectAll)) {
            select(0, int(m_label->text().size()));
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        QMenu menu(m_label);
        QAction *copyAction =
            menu.addAction(QCoreApplication::translate("WrappedText", "&Copy"), [this] { copy(); });
        copyAction->setEnabled(!selectedText().isEmpty());
        menu.addAction(QCoreApplication::translate("WrappedText", "Select &All"),
                       [this] { select(0, int(m_label->text().size())); });
        // exec() returns once the menu has closed, so the menu can live on the stack.
        menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}
