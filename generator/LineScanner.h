// SPDX-License-Identifier: MIT

#pragma once

#include "PageFormat.h"
#include "PageLanguage.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The lines of a written document as a page reader sees them: each line is matched loosely
// against what a writer puts there, and the texts in it are taken out. A line cut at the text
// limit has lost its end, so its end is not required there. Whether a reading is right is
// decided afterwards, by writing it again; these helpers only have to find it. The lines are
// read as a page of one format: its attribute values are taken out as that format wrote them.
//
// Each line a reading expected otherwise is noted, so that a page no reading takes can be
// refused with the line where it first leaves what the program writes.
class LineScanner
{
public:
    // The lines as a writer of `format` wrote them, in the language their first line names,
    // saying its phrases in `wording` (0 the newest).
    explicit LineScanner(QStringList lines, PageFormat format = NewestPageFormat, int wording = 0);

    PageFormat format() const { return m_format; }
    // The page's language, in the wording its phrases are looked for in.
    const PageLanguage &language() const { return m_language; }
    // Whether a line is the links' heading or starts as the e-mail sentence does in that
    // wording.
    bool saysItsPhrases() const;

    int count() const { return int(m_lines.size()); }
    // Line `at`, or nothing past the last one.
    std::optional<QString> line(int at) const;
    bool is(int at, QStringView text) const;
    bool startsWith(int at, QStringView start) const;
    // The text between `start` and `end` of line `at`, when it starts with `start`.
    std::optional<QString> between(int at, QStringView start, QStringView end) const;
    // The value, as written, of the first attribute of line `at`: the line is `start` (which
    // ends with the opening quote), the value and `">`, or was cut on the way.
    std::optional<QString> quoted(int at, QStringView start) const;
    // The same for a tag with more after that value: the value, and what follows its closing
    // quote on the line (nothing when the line was cut inside the value), which the caller
    // reads; `cut` tells whether the line was cut at the limit.
    struct Attribute
    {
        QString value;
        std::optional<QString> rest;
        bool cut = false;
    };
    std::optional<Attribute> firstAttribute(int at, QStringView start) const;

    // The lines both styles' pages open with: the document's first two lines, the note that its
    // pictures were made quick to load where it has one, and the head with the title, and for
    // phones the lines before it; with `style`, those of a page for phones that adds them to its
    // head (SharedLines::appendHead). The body follows at `next`.
    struct Head
    {
        QString title;
        bool phones = false;
        int next = 0;
        QString language; // the page's language code, empty for English
        bool quickPictures = false;
    };
    std::optional<Head> head(const QStringList &style = {}) const;

    // The heading line above the list of links.
    const QString &linksHeading() const { return m_linksHeading; }

    // A character no writer puts into a fixed text: a line written with it for its text tells
    // the fixed texts before and after it (around).
    static const QChar Marker;
    static std::pair<QString, QString> around(const QString &line);
    // A tag's attributes as a pattern to read them by. `with` is the tag `plain` with an
    // attribute added, its value written as the marker: the attribute as it stands, its value
    // a capture of `value`; an attribute without a value is itself the capture.
    static QString attributePattern(const QString &plain, const QString &with,
                                    const QString &value = QString());
    // Where a writer adds attributes to the tag `plain`: what stands before and after them.
    static std::pair<QString, QString> tagEnds(const QString &plain, const QString &with);

    // The width of a rule line, as the page writes it.
    std::optional<QString> ruleWidth(int at) const;
    // The date of the footer line that names the program.
    std::optional<QString> footerDate(int at) const;
    // The address of the e-mail line.
    std::optional<QString> email(int at) const;

    // The end both styles' pages close with, from line `at`: the e-mail line and an empty line
    // when the page has them (after a line of its own that opens a paragraph when
    // `emailParagraph`), the rule, the footer with its date, an empty line, then the `closing`
    // lines, the last of the document. Each reading is offered to `accept`.
    template <typename Content, typename Accept>
    bool end(int at, Content c, const QStringList &closing, const Accept &accept,
             const std::optional<QString> &emailParagraph = std::nullopt) const
    {
        if (!tailFits(closing))
            return false;
        const int line = emailParagraph ? at + 1 : at;
        if (!emailParagraph || is(at, *emailParagraph)) {
            const std::optional<QString> address = email(line);
            if (address && is(line + 1, u"")) {
                Content e = c;
                e.wantEmail = true;
                e.email = *address;
                if (foot(line + 2, e, accept))
                    return true;
            }
        }
        c.wantEmail = false;
        return foot(at, c, accept);
    }

    // Notes that line `at` is not what a reading expected there.
    void missed(int at) const;
    // The line (from 0) where the page first leaves what a writer writes, as far as the
    // readings tried tell; -1 when they noted none.
    int differingLine() const;

    // An attribute value as it was before it was escaped (AttributeValue).
    QString value(const QString &written) const;
    // An image's file name, from the address the page names it by (AttributeValue).
    QString fileName(const QString &address) const;

    // Counts one step of a reading; false once a reading has taken too many, so that no
    // document, however made, keeps a reader busy for long.
    bool step() const;

private:
    // The end's lines are known to fit (tailFits): a reading has come to them or not.
    template <typename Content, typename Accept>
    bool foot(int at, Content c, const Accept &accept) const
    {
        if (at != m_tailAt) {
            missed(at);
            return false;
        }
        c.date = *footerDate(at + 1);
        return accept(c);
    }

    // A head's lines, the title's written as the marker, the last: how many of the lines
    // before the title the document opens with, and the head read when all of them.
    static int titleLine(const QStringList &head) { return int(head.size()) - 1; }
    int matchesUpToTitle(const QStringList &head) const;
    std::optional<Head> titled(const QStringList &head, bool phones) const;

    // The value before the closing quote of an attribute, and what follows that quote.
    std::pair<QString, std::optional<QString>> attribute(const QString &text) const;

    // Whether the document ends as every page of the style does (the rule, the footer, an
    // empty line and `closing`), decided once. Those lines stand at the document's end
    // whatever comes before them, so a change there is told as that line however the rest
    // reads.
    bool tailFits(const QStringList &closing) const;

    QStringList m_lines;
    PageFormat m_format;
    // The language the page names on its first line, which says its fixed phrases.
    PageLanguage m_language;
    // The fixed texts the writers put around the footer's date, before the e-mail address,
    // around a rule's width, and the rule over the footer; the links' heading.
    QString m_footerStart, m_footerEnd, m_creditRule, m_emailStart, m_ruleStart, m_ruleEnd,
        m_linksHeading;
    // Whether the lines note that the page's pictures were made quick to load.
    bool m_quickPictures = false;
    // The head's lines, the title's written as the marker: for a page for phones and not.
    QStringList m_phoneHead, m_plainHead;
    mutable int m_steps = 0;
    enum class Tail
    {
        Unknown,
        Fits,
        Differs
    };
    mutable Tail m_tail = Tail::Unknown;
    // Where the rule over the footer stands, or the last line of the end that differs.
    mutable int m_tailAt = -1;
    mutable int m_furthest = -1;
};
