// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "BackgroundTask.h"
#include "FileLayer.h"
#include "MicrosoftPageContent.h"
#include "NetscapePageContent.h"
#include "OpenedPage.h"
#include "PageReader.h"
#include "PageRefused.h"

#include <QDir>

// Opening a page written before: the reader gives back what the controls held, the pages
// show it, and Finish writes it again where it was.

void TForm1::openbuttonClick(QObject *)
{
    if (!htmlopen.execute(dialogs(), this))
        return;
    openPage(htmlopen.fileName());
}

void TForm1::openPage(const QString &path)
{
    const QString document = FileLayer::expand(path);
    // A page is read whole and may be tried in every form the program has written: off the
    // user-interface thread, like the other slow work, so that a slow disk or a crafted page
    // never freezes the window.
    OpenedPage page;
    BackgroundTask::run(this, [&page, &document] { page = PageReader::open(document); });
    takeOpened(document, page);
}

void TForm1::takeOpened(const QString &document, const OpenedPage &page)
{
    // Every page shows its share, so every page is needed now.
    finishBuilding();
    // The controls must write the very page again: a font the list lacks, or a colour the
    // boxes cannot show, would not. They are tried on a window of their own first, so that a
    // refused page leaves this one as it was.
    {
        TForm1 trial(dialogs());
        trial.finishBuilding();
        trial.showOpened(page);
        const QByteArray shown = trial.documentBytes(page);
        const QByteArray read = PageReader::bytesOf(page);
        if (shown != read)
            throw EPageRefused(document, PageReader::differingLine(shown, read));
    }
    showOpened(page);
    // Finish offers the page's own folder and name; the save dialog opens in the current
    // folder, as after any file dialog.
    htmlfilename = document;
    htmlsave.setFileName(document);
    QDir::setCurrent(FileLayer::directoryPart(document));
    tellMissingPictures();
}

void TForm1::openPageAsChosen(const QString &path)
{
    m_dispatch.run([this, &path] {
        openPage(path);
        // The open dialog offers it next time, as after its own choice.
        htmlopen.setFileName(FileLayer::expand(path));
    });
}

void TForm1::showOpened(const OpenedPage &page)
{
    const bool other = page.style() == Style::Microsoft;
    (other ? microsoft : netscape)->choose();
    m_openedLanguage =
        std::visit([](const auto &content) { return content.language; }, page.content);
    // Each page takes its share while it is shown, as the user sets it there: a handler gives
    // the focus only to a control it can see.
    const QString shown = Notebook1->activePage();
    for (const Step &step : steps()) {
        if (other ? !step.microsoftShow : !step.show)
            continue;
        Notebook1->setActivePage(*step.caption);
        if (other)
            (this->*step.microsoftShow)(page.microsoft());
        else
            (this->*step.show)(page.netscape());
    }
    // From where the wizard stood, as Next would go there from the style's choice.
    Notebook1->setActivePage(shown);
    for (const Step &step : steps()) {
        if (step.caption == &Pages::HtmlType)
            moveTo(step.next[int(chosenStyle())]);
    }
}

QByteArray TForm1::documentBytes(const OpenedPage &read) const
{
    OpenedPage page;
    if (chosenStyle() == Style::Microsoft) {
        page = OpenedPage(microsoftPageContent());
    } else {
        page = OpenedPage(pageContent());
        // The size of the picture beside the page is the picture's, not the controls'.
        if (read.style() == Style::Netscape)
            page.netscape().pictureSize = read.netscape().pictureSize;
    }
    const QString date = std::visit([](const auto &content) { return content.date; }, read.content);
    std::visit([&date](auto &content) { content.date = date; }, page.content);
    return PageReader::bytesOf(page);
}
