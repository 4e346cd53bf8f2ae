// SPDX-License-Identifier: MIT

#include "Memo.h"

#include <QKeyEvent>
#include <QTextBlock>

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // The box itself keeps Tab for the text, so the focus chain is walked past it.
        QWidget::focusNextPrevChild(!shift && event->key() == Qt::Key_Tab);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

Lines Memo::lines() const
{
    // The blocks' own texts, not toPlainText(), which turns non-breaking spaces into spaces:
    // what the user typed or loaded reaches the page as it stands.
    QStringList blocks;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        blocks.append(block.text());
    return Lines(Lines::split(blocks.join(QLatin1Char('\n'))));
}

void Memo::loadFromFile(const QString &path)
{
    // Read first: a file that cannot be read leaves the box as it was.
    Lines loaded;
    loaded.loadFromFile(path);
    setLines(loaded.all());
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}
