#include "Memo.h"

#include <QKeyEvent>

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
    return Lines(Lines::split(toPlainText()));
}

void Memo::loadFromFile(const QString &path)
{
    // Read first: a file that cannot be read leaves the box as it was.
    const QString text = Lines::readTextFile(path);
    setPlainText(Lines::split(text).join(QLatin1Char('\n')));
}
