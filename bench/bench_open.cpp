// SPDX-License-Identifier: MIT

// Reads pages of up to 1 MB, the largest the reader takes, as the open button does: the
// largest page the wizard writes, and pages made to keep a reader busy (a line of a million
// control characters where the picture goes, lines that each could start a part of the page,
// a paragraph as long as the document). Each must be opened or refused within 50 ms, the
// worst of several runs, so that opening any page feels immediate.

#include "LargestContent.h"
#include "OpenedPage.h"
#include "PageReader.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Runs = 10;
constexpr double GoalMs = 50.0;
const QString Document = QStringLiteral("/pics/page.htm");

// `page` with what stands between `before` and `after` replaced by `fill` repeated up to
// the largest size read.
QByteArray filled(const QByteArray &page, const QByteArray &before, const QByteArray &fill,
                  const QByteArray &after)
{
    const qsizetype at = page.indexOf(before);
    const QByteArray head = page.left(at + before.size());
    const QByteArray tail = page.mid(page.indexOf(after, at + before.size()));
    QByteArray middle;
    while (head.size() + middle.size() + fill.size() + tail.size() <= PageReader::MaxSize)
        middle += fill;
    return head + middle + tail;
}

// `page` with `fill` repeated `times` times after `before`.
QByteArray inserted(const QByteArray &page, const QByteArray &before, const QByteArray &fill,
                    int times)
{
    const qsizetype at = page.indexOf(before) + before.size();
    return page.left(at) + fill.repeated(times) + page.mid(at);
}

} // namespace

int main()
{
    OpenedPage largest;
    largest = OpenedPage(largestContent());
    largest.netscape().picLocation = largest.netscape().pictureFileName =
        QStringLiteral("/pics/me.png");
    const QByteArray page = PageReader::bytesOf(largest);
    NetscapePageContent small;
    small.wantPicture = true;
    small.picLocation = small.pictureFileName = QStringLiteral("/pics/pic.gif");
    small.wantParagraph = true;
    small.paragraph = QStringList{QStringLiteral("Hello")};
    OpenedPage plain;
    plain = OpenedPage(small);
    const QByteArray smallPage = PageReader::bytesOf(plain);

    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool opens;
    };
    const Case cases[] = {
        {"the largest page written", page, true},
        {"the largest page, lines ended by LF", QByteArray(page).replace("\r\n", "\n"), true},
        {"a picture's name of a million control characters",
         filled(smallPage, "<img src=\"", "\x01", "\">"), false},
        {"a paragraph of short lines", filled(smallPage, "Hello", "\r\nx", "\r\n"), false},
        {"a paragraph of rules", filled(smallPage, "Hello", "\r\n<HR WIDTH=50%>", "\r\n"), false},
        {"a paragraph of empty lines and list heads",
         filled(smallPage, "Hello", "\r\n\r\n<H3>Here are some links:</H3>\r\n<UL>", "\r\n"),
         false},
        {"a paragraph of lines at the limit",
         filled(smallPage, "Hello", "\r\n" + QByteArray(255, 'a'), "\r\n"), false},
        {"empty lines only", filled(smallPage, "", "\r\n", "<HTML>"), false},
        // As many lines as a page may have, each of which could begin a part of the page.
        {"a paragraph of 180 rules", inserted(smallPage, "Hello", "\r\n<HR WIDTH=50%>", 180),
         false},
        {"90 empty lines and rules", inserted(smallPage, "Hello", "\r\n\r\n<HR WIDTH=50%>", 90),
         false},
        {"60 list heads",
         inserted(smallPage, "Hello", "\r\n\r\n<H3>Here are some links:</H3>\r\n<UL>", 60), false},
        {"40 headings",
         inserted(smallPage, "<BODY>\r\n\r\n",
                  "<CENTER>\r\n\r\n<H1>x</H1>\r\n\r\n<HR WIDTH=50%>\r\n", 40),
         false},
        {"180 link lines",
         inserted(smallPage, "Hello", "\r\n<LI><A HREF=\"" + QByteArray(200, '&') + "\">x</A>",
                  180),
         false},
    };

    bool pass = true;
    for (const Case &c : cases) {
        double worst = 0;
        bool opened = false;
        for (int run = 0; run < Runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            opened = PageReader::read(c.bytes, Document).has_value();
            worst = std::max(worst, double(timer.nsecsElapsed()) / 1e6);
        }
        const bool ok =
            worst < GoalMs && opened == c.opens && c.bytes.size() <= PageReader::MaxSize;
        pass = pass && ok;
        std::printf("%s (%lld bytes, %s), worst of %d: %.3f ms (goal below %.0f ms): %s\n", c.name,
                    static_cast<long long>(c.bytes.size()), opened ? "opened" : "refused", Runs,
                    worst, GoalMs, ok ? "PASS" : "FAIL");
    }
    return pass ? 0 : 1;
}
