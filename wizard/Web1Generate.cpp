// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "CopyFileTo.h"
#include "CopyProgressWatch.h"
#include "Dialogs.h"
#include "Errors.h"
#include "FileLayer.h"
#include "HtmlPageGenerator.h"
#include "MicrosoftPageContent.h"
#include "MicrosoftPageGenerator.h"
#include "PageContent.h"
#include "TextLimit.h"

namespace {

using TextLimit::cut;

// What the controls hold now, shown or hidden. Width boxes give the text they show, which the
// generator writes as the number it reads as; every text is held to the text limit.
PageContent pageContent(const TForm1 &form)
{
    PageContent c;
    c.title = cut(form.title->text());

    if (form.RGBbgcolor->chosen())
        c.background = PageContent::Background::Colour;
    else if (form.bgimage->chosen())
        c.background = PageContent::Background::Image;
    else
        c.background = PageContent::Background::Standard;
    c.backgroundColour = cut(form.color1);
    c.imageLocation = cut(form.imagelocation->text());
    c.backgroundFileName = cut(form.locatebgimage.fileName());
    c.wantTextColour = form.wanttextcolor->ticked();
    c.textColour = cut(form.colortext);

    c.wantHeadline = form.wantheadline->ticked();
    c.headline = cut(form.headline->text());
    c.headlineCentered = form.headlinecentered->ticked();
    c.wantLine1 = form.wantline1->ticked();
    c.lineWidth1 = cut(form.linewidth1->text());

    c.wantSubheadline = form.wantsubheadline->ticked();
    c.subheadline = cut(form.subheadline->text());
    c.wantLine2 = form.wantline2->ticked();
    c.lineWidth2 = cut(form.linewidth2->text());

    c.wantPicture = form.wantpicture->ticked();
    c.picLocation = cut(form.piclocation->text());
    c.pictureFileName = cut(form.locatepic.fileName());
    c.picCentered = form.wantpiccentered->ticked();
    c.wantLine3 = form.wantline3->ticked();
    c.lineWidth3 = cut(form.linewidth3->text());

    c.wantParagraph = form.wantparagraph->ticked();
    c.paragraph = form.paragraph->lines().all();
    c.wantLine4 = form.wantline4->ticked();
    c.lineWidth4 = cut(form.linewidth4->text());

    c.wantLinks = form.wantlinks->ticked();
    for (int slot = 1; slot <= 10; ++slot) {
        c.linkTitles[slot - 1] = cut(form.linktitles[slot]);
        c.linkUrls[slot - 1] = cut(form.linkurls[slot]);
    }
    c.wantLine5 = form.wantline5->ticked();
    c.lineWidth5 = cut(form.linewidth5->text());

    c.wantEmail = form.wantemail->ticked();
    c.email = cut(form.email->text());

    c.date = FileLayer::today();
    return c;
}

} // namespace

void TForm1::writeDocument(const QString &path, Lines &buffer,
                           const HtmlPageGenerator::CopyQuestion &askCopy,
                           const HtmlPageGenerator::Copier &copy) const
{
    // A saved document holds the lines of one generation only, also after a failed one.
    buffer.clear();
    if (microsoft->chosen())
        MicrosoftPageGenerator::assemble(microsoftPageContent(), buffer);
    else
        HtmlPageGenerator::assemble(pageContent(*this), path, buffer, askCopy, copy);
    buffer.saveToFile(path);
}

QList<HtmlPageGenerator::Image> TForm1::documentImages() const
{
    // The other style's page names no image.
    if (microsoft->chosen())
        return {};
    return HtmlPageGenerator::images(pageContent(*this));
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

    writeDocument(
        path, Memo1,
        [this](const QString &question) {
            return dialogs().confirm(this, question) == Answer::Yes;
        },
        [this](const QString &source, const QString &destination) {
            // Cancel in a long copy's progress dialog ends the generation like an error, but
            // without a notice (EAbort): the user asked for it.
            CopyProgressWatch watch(dialogs(), this, FileLayer::fileNamePart(source),
                                    copyProgressDelay);
            CopyFileTo(source, destination,
                       [&watch](qint64 copied, qint64 size) { return watch.update(copied, size); });
        });

    // The closing page is prepared only once the document is written: after an error the
    // wizard stays on "done" with Back and Close, so the user can mend what failed and finish
    // again.
    NextButton->setText(QStringLiteral("&Close"));
    BackButton->hide();
    closebutton->hide();
    showWhatWasWritten(htmlfilename);
    Notebook1->setActivePage(Pages::End);
}
