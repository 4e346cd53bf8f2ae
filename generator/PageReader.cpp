// SPDX-License-Identifier: MIT

#include "PageReader.h"

#include "Errors.h"
#include "FileLayer.h"
#include "HtmlPageGenerator.h"
#include "HtmlPageReader.h"
#include "Lines.h"
#include "MicrosoftPageGenerator.h"
#include "MicrosoftPageReader.h"
#include "PageRefused.h"
#include "ReadFile.h"
#include "WrittenLines.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

// The document's lines: UTF-8 after an optional byte order mark, each line ended by CR LF,
// the last one too. Nothing when the bytes are not that; a writer writes nothing else.
std::optional<QStringList> linesOf(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith(ByteOrderMark))
        view = view.sliced(3);
    if (!view.endsWith("\r\n"))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(view.chopped(2));
    if (utf8.hasError())
        return std::nullopt;
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

std::optional<OpenedPage> PageReader::read(const QByteArray &bytes, const QString &documentPath)
{
    const std::optional<QStringList> lines = linesOf(bytes);
    if (!lines)
        return std::nullopt;
    const QString path = FileLayer::expand(documentPath);
    const QString directory = FileLayer::directoryPart(path);

    // A page in a language whose phrases were reworded may be in the words of an earlier
    // release. A wording the page says its phrases in is tried first, the newest first among
    // them: in another, the sentence before the e-mail address could pass for a line of the
    // paragraph above it, and the page would open without its address.
    QList<WrittenLines> wordings{WrittenLines(*lines)};
    for (int wording = 1; wording < PageLanguage::wordings(wordings.first().language().code());
         ++wording)
        wordings.append(WrittenLines(*lines, wording));
    std::stable_partition(wordings.begin(), wordings.end(),
                          [](const WrittenLines &written) { return written.saysItsPhrases(); });
    for (const WrittenLines &written : std::as_const(wordings)) {
        const int wording = written.language().wording();
        OpenedPage page;
        if (HtmlPageReader::read(written, directory, [&](const PageContent &content) {
                page.netscape = content;
                page.netscape.wording = wording;
                return bytesOf(page, path) == bytes;
            }))
            return page;
        page = OpenedPage();
        page.style = OpenedPage::Style::Microsoft;
        if (MicrosoftPageReader::read(written, [&](const MicrosoftPageContent &content) {
                page.microsoft = content;
                page.microsoft.wording = wording;
                return bytesOf(page, path) == bytes;
            }))
            return page;
    }
    return std::nullopt;
}

QByteArray PageReader::bytesOf(const OpenedPage &page, const QString &documentPath)
{
    Lines buffer;
    if (page.style == OpenedPage::Style::Microsoft) {
        MicrosoftPageGenerator::assemble(page.microsoft, buffer);
    } else {
        // The images are beside the document already: every copy is taken and none is made.
        HtmlPageGenerator::assemble(
            page.netscape, documentPath, buffer, [](const QString &) { return true; },
            [](const QString &, const QString &) {});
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
    std::optional<OpenedPage> page = read(*bytes, path);
    if (!page)
        throw EPageRefused(path);
    return *page;
}
