// SPDX-License-Identifier: MIT

#include "Label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// Whether the caption marks a letter that takes two UTF-16 units.
bool marksPair(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        ++i;
        if (caption.at(i).isHighSurrogate() && i + 1 < caption.size() &&
            caption.at(i + 1).isLowSurrogate())
            return true;
    }
    return false;
}

// The caption as rich text with the marked letter underlined, whole even where it takes two
// UTF-16 units.
QString underlinedHtml(const QString &caption)
{
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption.at(i) == QLatin1Char('&')) {
                html += QStringLiteral("&amp;");
                continue;
            }
            const bool pair = caption.at(i).isHighSurrogate() && i + 1 < caption.size() &&
                              caption.at(i + 1).isLowSurrogate();
            html += QStringLiteral("<u>%1</u>").arg(caption.mid(i, pair ? 2 : 1).toHtmlEscaped());
            if (pair)
                ++i;
        } else if (c == QLatin1Char('&')) {
            // A closing "&" marks nothing.
        } else if (c == QLatin1Char('\n')) {
            html += QStringLiteral("<br>");
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>").arg(html);
}

} // namespace

Label::Label(const QString &caption, QWidget *parent, bool showAccelChar)
    : QLabel(parent), m_showAccelChar(showAccelChar)
{
    setCaption(caption);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    m_painted = false;
    // The label holds plain text, laid out only when painted and measured as shown; an access
    // letter is underlined by the painter, as a button's is. Rich text would build a whole
    // document at once, laid out first in the application's font, which loads a face that
    // nothing shows. Only a marked letter of two UTF-16 units takes it, since the painter
    // underlines a single unit and would split the pair.
    setTextFormat(Qt::PlainText);
    if (!m_showAccelChar || !caption.contains(QLatin1Char('&'))) {
        setText(caption);
        return;
    }
    if (marksPair(caption)) {
        setTextFormat(Qt::RichText);
        setText(underlinedHtml(caption));
        return;
    }
    m_painted = true;
    setText(shown(caption));
}

QString Label::shown(const QString &caption)
{
    QString letters;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        letters += caption.at(i);
    }
    return letters;
}

Qt::Alignment Label::shownAlignment() const
{
    // Plain text runs in its own direction, whatever the label's.
    return QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight,
                                   alignment());
}

QRect Label::textArea() const
{
    // As QLabel places plain text: inside the margin, and half an "x" in from a drawn frame
    // unless an indent is set.
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    if (inset < 0 && frameWidth())
        inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (inset > 0) {
        const Qt::Alignment align = shownAlignment();
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + inset);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - inset);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + inset);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - inset);
    }
    return area;
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!m_painted) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    int flags = int(shownAlignment()) | Qt::TextShowMnemonic;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    // The palette's colour group follows the window's state, as in QLabel's own paint.
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, textArea(), flags, option.palette, isEnabled(), m_caption,
                          foregroundRole());
}
