// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "BackgroundTask.h"
#include "Dialogs.h"
#include "Errors.h"
#include "FileLayer.h"
#include "FileProgressWatch.h"
#include "ImageCopies.h"
#include "Language.h"
#include "MicrosoftPageContent.h"
#include "MicrosoftPageWriter.h"
#include "NetscapePageContent.h"
#include "NetscapePageWriter.h"

// What the controls hold now, shown or hidden: each page gives its share. Width boxes give the
// text they show, which the generator writes as the number it reads as; every text is held to
// the text limit.
template <typename Content>
Content TForm1::gatherContent(void (TForm1::*Step::*share)(Content &) const) const
{
    Content c;
    for (const Step &step : steps()) {
        if (step.*share)
            (this->*(step.*share))(c);
    }
    // The page speaks the language the wizard speaks; a page opened again keeps its own, and
    // its date is written as that language writes dates.
    c.language = m_openedLanguage.value_or(Language::current());
    c.date = FileLayer::today(Language::dates(c.language));
    return c;
}

NetscapePageContent TForm1::pageContent() const
{
    return gatherContent(&Step::content);
}

MicrosoftPageContent TForm1::microsoftPageContent() const
{
    return gatherContent(&Step::microsoftContent);
}

QList<NetscapePageWriter::Image> TForm1::assembleDocument(Lines &buffer,
                                                          const ImageAnswers &answers) const
{
    buffer.clear();
    switch (chosenStyle()) {
    case Style::Microsoft:
        // This style's page names no image.
        MicrosoftPageWriter::assemble(microsoftPageContent(), buffer);
        return {};
    case Style::Netscape: {
        // The picture's size is that of the file beside the page, which the controls do not
        // hold.
        NetscapePageContent content = pageContent();
        content.pictureSize = answers.pictureSize;
        return NetscapePageWriter::assemble(content, answers, buffer);
    }
    }
    return {};
}

void TForm1::GenerateHtmlPage()
{
    if (!htmlsave.execute(dialogs(), this))
        return;

    const QString path = FileLayer::expand(htmlsave.fileName());
    htmlfilename = path;
    // A longer path is refused by its whole name before anything is copied, never cut to name
    // another file.
    if (!FileLayer::fitsPathLimit(path))
        throw EFCreateError(path);

    // A saved document holds the lines of one generation only, also after a failed one.
    Memo1.clear();
    // Only the first style's page names images, and they are brought beside the document
    // before it is written. Reading files whole runs off the user-interface thread, so the
    // window never freezes on a large picture or a slow disk.
    ImageAnswers answers;
    if (chosenStyle() == Style::Netscape)
        answers = ImageCopies::offer(
            pageContent(), path,
            [this](const QString &question) {
                return dialogs().confirm(this, question) == Answer::Yes;
            },
            [this](const QString &source, const QString &, const ImageCopies::FileWork &work) {
                // Cancel in a long copy's progress dialog ends the generation like an error, but
                // without a notice (EAbort): the user asked for it.
                FileProgressWatch watch(dialogs(), this, FileLayer::fileNamePart(source),
                                        dialogs().progressDelay());
                // The copy, or the making of a picture quick to load, runs on its own thread;
                // each slice's progress is shown, and its Cancel taken, here before the next
                // slice begins, so a cancelled copy leaves nothing.
                BackgroundTask::run(this, [&] {
                    work([&watch](qint64 copied, qint64 size) {
                        return BackgroundTask::onUserInterfaceThread(
                            [&] { return watch.update(copied, size); });
                    });
                });
            },
            [this](const std::function<void()> &work) { BackgroundTask::run(this, work); });
    const QList<NetscapePageWriter::Image> named = assembleDocument(Memo1, answers);
    // Flushing to disk runs off the user-interface thread, as the copies do.
    BackgroundTask::run(this, [this, &path] { Memo1.saveToFile(path); });
    // A picture whose copy the user refused is not named, and so never goes up with the page.
    m_writtenImages = named;

    // The closing page is prepared only once the document is written: after an error the
    // wizard stays on "done" with Back and Close, so the user can mend what failed and finish
    // again.
    NextButton->setText(tr("&Close"));
    BackButton->hide();
    closebutton->hide();
    showWhatWasWritten(htmlfilename);
    Notebook1->setActivePage(Pages::End);
}
