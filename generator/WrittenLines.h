// SPDX-License-Identifier: MIT

#pragma once

#include "PageLanguage.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

// The lines of a written document as a page reader sees them: each line is matched loosely
// against what a writer puts there, and the texts in it are taken out. A line cut at the text
// limit has lost its end, so its end is not required there. Whether a reading is right is
// decided afterwards, by writing it again; these helpers only have to find it.
class WrittenLines
{
public:
    // The lines as the language their first line names says its phrases in `wording`.
    explicit WrittenLines(QStringList lines, int wording = 0);

    // The page's language, in the wording its phrases are looked for in.
    const PageLanguage &language() const { return m_language; }
    // Whether a line is the links' heading or starts as the e-mail sentence does in that
    // wording.
    bool saysItsPhrases() const;

    int count() const { return int(m_lines.size()); }
    // Line `at`, or nothing past the last one.
    std::optional<QString> line(int at) const;
    bool is(int at, QStringView text) const;
    // The text between `start` and `end` of line `at`, when it starts with `start`.
    std::optional<QString> between(int at, QStringView start, QStringView end) const;
    // The value, as written, of the first attribute of line `at`: the line is `start` (which
    // ends with the opening quote), the value and `">`, or was cut on the way.
    std::optional<QString> quoted(int at, QStringView start) const;

    // The lines both styles' pages open with: the document's first two lines and the head with
    // the title, and for phones the lines before it. The body follows at `next`.
    struct Head
    {
        QString title;
        bool phones = false;
        int next = 0;
        QString language; // the page's language code, empty for English
    };
    std::optional<Head> head() const;

    // The heading line above the list of links.
    const QString &linksHeading() const { return m_linksHeading; }

    // The width of a rule line, as the page writes it.
    std::optional<QString> ruleWidth(int at) const;
    // The date of the footer line that names the program.
    std::optional<QString> footerDate(int at) const;
    // The address of the e-mail line.
    std::optional<QString> email(int at) const;
    // The address and the title of a link line of the list.
    struct Link
    {
        QString url;
        QString title;
    };
    std::optional<Link> link(int at) const;

    // The end both styles' pages close with, from line `at`: the e-mail line and an empty line
    // when the page has them, the rule, the footer with its date, an empty line, then the
    // `closing` lines, the last of the document. Each reading is offered to `accept`.
    template <typename Content, typename Accept>
    bool end(int at, Content c, std::initializer_list<QStringView> closing,
             const Accept &accept) const
    {
        const std::optional<QString> address = email(at);
        if (address && is(at + 1, u"")) {
            Content e = c;
            e.wantEmail = true;
            e.email = *address;
            if (foot(at + 2, e, closing, accept))
                return true;
        }
        c.wantEmail = false;
        return foot(at, c, closing, accept);
    }

    // An attribute value as it was before it was escaped (AttributeValue).
    QString value(const QString &written) const;
    // An image's file name, from the address the page names it by (AttributeValue).
    QString fileName(const QString &address) const;

    // Counts one step of a reading; false once a reading has taken too many, so that no
    // document, however made, keeps a reader busy for long.
    bool step() const;

private:
    template <typename Content, typename Accept>
    bool foot(int at, Content c, std::initializer_list<QStringView> closing,
              const Accept &accept) const
    {
        const std::optional<QString> date = footerDate(at + 1);
        if (!is(at, u"<HR>") || !date || !is(at + 2, u""))
            return false;
        int next = at + 3;
        for (const QStringView line : closing) {
            if (!is(next++, line))
                return false;
        }
        if (next != count())
            return false;
        c.date = *date;
        return accept(c);
    }

    // The value before the closing quote of an attribute, and what follows that quote.
    std::pair<QString, std::optional<QString>> attribute(const QString &text) const;

    QStringList m_lines;
    // The language the page names on its first line, which says its fixed phrases.
    PageLanguage m_language;
    // The fixed texts the writers put around the footer's date and before the e-mail address,
    // and the links' heading.
    QString m_footerStart, m_footerEnd, m_emailStart, m_linksHeading;
    mutable int m_steps = 0;
};
