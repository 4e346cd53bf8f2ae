// SPDX-License-Identifier: MIT

#include "PageReader.h"

#include "Errors.h"
#include "FileLayer.h"
#include "LineScanner.h"
#include "Lines.h"
#include "MicrosoftPageReader.h"
#include "MicrosoftPageWriter.h"
#include "NetscapePageReader.h"
#include "NetscapePageWriter.h"
#include "PageRefused.h"
#include "ReadFile.h"
#include "TextLimit.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
// The most bytes a line of at most TextLimit::MaxLength characters takes in UTF-8.
constexpr qsizetype MaxLineBytes = qsizetype(TextLimit::MaxLength) * 4;
// More lines than any page holds: the largest the wizard writes has about 150.
constexpr int MaxLines = 200;

QByteArrayView withoutMark(QByteArrayView bytes)
{
    return bytes.startsWith(ByteOrderMark) ? bytes.sliced(3) : bytes;
}

// The document as a writer ends its lines, without its byte order mark: a transfer in text
// mode or an editor may have ended them all by LF alone and dropped or added the mark, which
// changes nothing the page shows. The mark is compared without, as the writer puts it only
// where the page needs it. A document that ends any line by CR LF keeps its LFs: a text the
// user typed may hold one.
QByteArray restored(QByteArrayView bytes)
{
    const QByteArrayView text = withoutMark(bytes);
    if (text.contains("\r\n"))
        return text.toByteArray();
    QByteArray result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            result += '\r';
        result += text[i];
    }
    return result;
}

// The document's lines: UTF-8, each line ended by CR LF, the last one too, none longer than a
// writer writes, no more of them than a page holds. Else the line (from 0) that is not so, and
// nothing after it is looked at: what no writer could have written must cost a reader nothing.
struct Split
{
    QStringList lines;
    int differing = -1;
};

Split linesOf(const QByteArray &text)
{
    Split split;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    qsizetype from = 0;
    while (from < text.size()) {
        if (split.lines.size() == MaxLines) {
            split.differing = MaxLines;
            return split;
        }
        const qsizetype end = text.indexOf("\r\n", from);
        const qsizetype length = (end < 0 ? text.size() : end) - from;
        if (end < 0 || length > MaxLineBytes) {
            split.differing = int(split.lines.size());
            return split;
        }
        const QString line = utf8.decode(QByteArrayView(text).sliced(from, length));
        if (utf8.hasError() || TextLimit::length(line) > TextLimit::MaxLength) {
            split.differing = int(split.lines.size());
            return split;
        }
        split.lines.append(line);
        from = end + 2;
    }
    if (split.lines.isEmpty())
        split.differing = 0;
    return split;
}

// The line (from 0) of `given` where `written` first differs from it.
int lineOfDifference(QByteArrayView written, QByteArrayView given)
{
    const auto [w, g] = std::mismatch(written.begin(), written.end(), given.begin(), given.end());
    return int(std::count(given.begin(), g, '\n'));
}

// How many lines the reading gives the paragraph, -1 for none: where several readings give
// the very bytes, the one that leaves the page's own parts (its links, its picture and its
// rules) out of the paragraph is the one the user made.
int paragraphLines(const OpenedPage &page)
{
    return std::visit(
        [](const auto &content) {
            return content.wantParagraph ? int(content.paragraph.size()) : -1;
        },
        page.content);
}

} // namespace

std::optional<OpenedPage> PageReader::read(const QByteArray &bytes, const QString &documentPath,
                                           int *differingLine)
{
    const QByteArray text = restored(bytes);
    const Split split = linesOf(text);
    if (differingLine)
        *differingLine = split.differing + 1;
    if (split.differing >= 0)
        return std::nullopt;
    const QString path = FileLayer::expand(documentPath);
    const QString directory = FileLayer::directoryPart(path);

    std::optional<OpenedPage> best;
    int differing = -1;
    for (const PageFormat format : PageFormats) {
        // A page in a language whose phrases were reworded may be in the words of an earlier
        // release. A wording the page says its phrases in is tried first, the newest first
        // among them, so that it wins a tie.
        QList<LineScanner> wordings{LineScanner(split.lines, format)};
        for (int wording = 1; wording < PageLanguage::wordings(wordings.first().language().code());
             ++wording)
            wordings.append(LineScanner(split.lines, format, wording));
        std::stable_partition(wordings.begin(), wordings.end(),
                              [](const LineScanner &written) { return written.saysItsPhrases(); });
        for (const LineScanner &written : std::as_const(wordings)) {
            const int wording = written.language().wording();
            for (const Style style : {Style::Netscape, Style::Microsoft}) {
                OpenedPage page;
                // Each reading is offered in the wording it was looked for in.
                const auto sameBytes = [&](auto content) {
                    content.wording = wording;
                    page = OpenedPage(std::move(content));
                    const QByteArray again = bytesOf(page, format);
                    if (withoutMark(again) == text)
                        return true;
                    written.missed(lineOfDifference(withoutMark(again), text));
                    return false;
                };
                const bool taken = style == Style::Netscape
                                       ? NetscapePageReader::read(written, directory, sameBytes)
                                       : MicrosoftPageReader::read(written, sameBytes);
                differing = std::max(differing, written.differingLine());
                // Ties go to the newer format and wording, which are tried first.
                if (taken && (!best || paragraphLines(page) < paragraphLines(*best)))
                    best = page;
            }
        }
    }
    if (differingLine)
        *differingLine = best ? 0 : differing + 1;
    return best;
}

int PageReader::differingLine(const QByteArray &written, const QByteArray &given)
{
    return written == given ? 0 : lineOfDifference(written, given) + 1;
}

QByteArray PageReader::bytesOf(const OpenedPage &page, PageFormat format)
{
    Lines buffer;
    if (page.style() == Style::Microsoft) {
        MicrosoftPageWriter::assemble(page.microsoft(), buffer, format);
    } else {
        // The images are beside the document already.
        NetscapePageWriter::assemble(page.netscape(), {}, buffer, format);
    }
    return buffer.encoded();
}

OpenedPage PageReader::open(const QString &path)
{
    ReadFile file(path);
    std::optional<QByteArray> bytes;
    try {
        bytes = file.readUpTo(MaxSize);
    } catch (const EReadError &) {
        throw EFOpenError(path);
    }
    if (!bytes)
        throw EPageRefused(path);
    int line = 0;
    std::optional<OpenedPage> page = read(*bytes, path, &line);
    if (!page)
        throw EPageRefused(path, line);
    return *page;
}
