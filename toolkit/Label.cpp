// SPDX-License-Identifier: MIT

#include "Label.h"

Label::Label(const QString &caption, QWidget *parent, bool showAccelChar)
    : QLabel(parent), m_showAccelChar(showAccelChar)
{
    setCaption(caption);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    // Plain text is laid out only when painted; rich text builds a whole document at once,
    // which is needed only to underline an access letter or to break a line.
    if (!m_showAccelChar ||
        (!caption.contains(QLatin1Char('&')) && !caption.contains(QLatin1Char('\n')))) {
        setTextFormat(Qt::PlainText);
        setText(caption);
        return;
    }
    // "&x" shows x underlined, "&&" shows one "&"; the rest is shown as it is.
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption.at(i) == QLatin1Char('&')) {
                html += QStringLiteral("&amp;");
                continue;
            }
            // The marked letter is one character, which may take two UTF-16 units.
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
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>").arg(html));
}
