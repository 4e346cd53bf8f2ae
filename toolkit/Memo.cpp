#include "Memo.h"

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab types a tab into the text, as in any multi-line box of the program.
    setTabChangesFocus(false);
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
