// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <memory>

class QTranslator;

// The language a page is written in: the phrases the page itself says (the links' heading, the
// maker's link title, the e-mail invitation, the footer) and the language named on its <HTML>
// line. English is written as the phrases stand here and names no language, so an English page
// is the one the program always wrote, but on a page written for today's browsers. Another language
// takes its phrases from the program's catalogue of that language whatever the interface speaks, so
// a page is written again, and read again, in the language it was first written in.
//
// Where a language's phrases were reworded, the words earlier releases wrote stay known as an
// earlier wording: a page written in them is read in them, and written again in the newest.
class PageLanguage
{
public:
    // English.
    PageLanguage();
    // The language of `code` ("de") in `wording`, 0 the newest; a code without a catalogue is
    // English.
    explicit PageLanguage(const QString &code, int wording = 0);

    // How many wordings the language of `code` has been written in, the newest among them.
    static int wordings(const QString &code);

    // The language's code, empty for English.
    QString code() const { return m_code; }
    int wording() const { return m_wording; }

    // The document's first line: "<HTML>", or with the language named: <HTML LANG="de">. A
    // page for today's browsers (`namingEnglish`) names English too, as "en".
    QString htmlLine(bool namingEnglish = false) const;
    // That line naming the language of `code`, which must not be empty.
    static QString htmlLineNaming(const QString &code);
    // The heading above the list of links, without its tags.
    QString linksHeading() const;
    // The title of the first link of the list, the maker's home page.
    QString makerLinkTitle() const;
    // The sentence before the e-mail address, with `link` (the address's link) in its place.
    QString emailInvitation(const QString &link) const;
    // The footer's sentence with the date and `link` (the product's link) in their places.
    QString footer(const QString &date, const QString &link) const;

private:
    QString phrase(const char *english) const;

    QString m_code;
    int m_wording = 0;
    std::shared_ptr<const QTranslator> m_catalogue;
};
