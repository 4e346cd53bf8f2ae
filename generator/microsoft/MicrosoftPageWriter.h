// SPDX-License-Identifier: MIT

#pragma once

#include "MicrosoftPageContent.h"
#include "PageFormat.h"

#include <QString>
#include <QStringList>

class Lines;

// Assembles the Internet Explorer style's Web page line by line: a chosen font over the whole
// page, a scrolling text, a background colour and page margins. It copies no files, so it
// asks nothing. Knows nothing of widgets.
//
// A page for phones is for today's browsers, and there the scrolling text is no marquee, which
// moves for as long as the page is open and keeps a visitor from reading it or from reading
// anything else in peace: the text moves the way the user chose for a few seconds, by a rule
// of the head's style, then stays still, and moves not at all for a visitor who asked the
// system for less motion.
class MicrosoftPageWriter
{
public:
    // Appends the document's lines to `buffer`, in `format` (an earlier one only to compare with
    // a page read back).
    static void assemble(const MicrosoftPageContent &content, Lines &buffer,
                         PageFormat format = NewestPageFormat);

    // The lines whose text the reader takes out again, made here for the writer and the reader
    // alike: the body tag, the font over the page (`face` as written), the headline, the scrolling
    // text (a marquee, and on a page for phones a block its head's style moves in `direction`),
    // and the lines that open the e-mail sentence's paragraph and end the document.
    static QString bodyLine(const MicrosoftPageContent &content);
    static QString fontLine(const QString &face);
    static QString headlineLine(const QString &text);
    static QString marqueeLine(MicrosoftPageContent::Direction direction, const QString &text);
    static QString scrollingLine(const QString &text);
    static QStringList scrollingStyle(MicrosoftPageContent::Direction direction);
    static const QString EmailParagraph;
    static const QStringList Closing;
};
