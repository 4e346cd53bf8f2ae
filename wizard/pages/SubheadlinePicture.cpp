// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "CharacterLimit.h"
#include "FileLayer.h"
#include "Focus.h"
#include "Fonts.h"
#include "NetscapePageContent.h"
#include "PageControls.h"
#include "PageLimits.h"
#include "Questions.h"
#include "TextLimit.h"

#include <tuple>

// The sub-headline and picture page of the Netscape Navigator style.
//
// An option box's handler reads the tick twice, the ticked steps first and then the unticked
// ones, because the ticked steps of the picture option may untick the box (a cancelled picture
// dialog) and the same click must then hide what it just showed.

using namespace PageControls;

void TForm1::buildSubheadlinePicturePage(QWidget *page)
{
    // The rows stand a pixel closer than on the other pages: the picture's description takes
    // two rows of its own.
    wantsubheadline = checkBox(page, "wantsubheadline", tr("I want a sub-headline..."),
                               tr("Check this to have a sub-headline"), false,
                               {Margin, 2, FullWidth, CheckBoxHeight});
    subheadline = textBox(
        page, "subheadline", tr("Sub-headline"),
        //: The box's starting text, which the written page shows unless the user changes it.
        tr("My sub-headline"), tr("Enter the sub-headline here"),
        {Indent, 26, IndentedWidth, TextBoxHeight});
    wantline2 = checkBox(page, "wantline2", tr("I want a line below my sub-headline"),
                         tr("Check this to include a line below the sub-headline"), true,
                         {Indent, 50, IndentedWidth, CheckBoxHeight});
    subheadlineRule = widthRow(page, "Label29", "linewidth2", "Label30",
                               tr("Sub-headline rule width"), WidthRowIndent, 74);
    std::tie(Label29, linewidth2, Label30) = subheadlineRule.controls();

    Bevel4 = line(page, "Bevel4", {Margin, 101, FullWidth, 2});

    wantpicture = checkBox(page, "wantpicture", tr("I want a picture on my page..."),
                           tr("Check this to include a picture"), false,
                           {Margin, 105, FullWidth, CheckBoxHeight});
    piclocation = textBox(page, "piclocation", tr("Picture location"), {}, {},
                          {Indent, 129, IndentedWidth, TextBoxHeight});
    const QString describe = tr("Describe the picture for visitors who cannot see it");
    Label41 = wrappedLabel(page, "Label41", describe, {Indent, 153, IndentedWidth, 30});
    Label41->setFont(Fonts::arial(13));
    Label41->setTextFormat(Qt::PlainText);
    picdescription =
        textBox(page, "picdescription", describe, {},
                tr("Say what the picture shows; leave this empty when it only decorates your page"),
                {Indent, 183, IndentedWidth, TextBoxHeight});
    // Room for the whole description on the picture's line of the page.
    picdescription->setValidator(new CharacterLimit(PageLimits::DescriptionLength, picdescription));
    Label41->setBuddy(picdescription);
    wantpiccentered = checkBox(page, "wantpiccentered", tr("I want my picture centered."),
                               tr("Check this to center the picture"), true,
                               {Indent, 207, IndentedWidth, CheckBoxHeight});
    wantline3 = checkBox(page, "wantline3", tr("I want a line below my picture"),
                         tr("Check this to include a line below the picture"), true,
                         {Indent, 231, IndentedWidth, CheckBoxHeight});
    pictureRule = widthRow(page, "Label31", "linewidth3", "Label32", tr("Picture rule width"),
                           WidthRowIndent, 255);
    std::tie(Label31, linewidth3, Label32) = pictureRule.controls();

    setShown({subheadline, wantline2}, false);
    subheadlineRule.hide();
    setShown({piclocation, Label41, picdescription, wantpiccentered, wantline3}, false);
    pictureRule.hide();

    addTabOrder({wantsubheadline, subheadline, wantline2, wantpicture, piclocation, picdescription,
                 wantpiccentered, wantline3, linewidth2, linewidth3});

    onTick(wantsubheadline, &TForm1::wantsubheadlineClick);
    onTick(wantline2, &TForm1::wantline2Click);
    onTick(wantpicture, &TForm1::wantpictureClick);
    onTick(wantline3, &TForm1::wantline3Click);
    namePage(page, wantsubheadline->text());
}

void TForm1::wantsubheadlineClick(QObject *)
{
    if (wantsubheadline->ticked()) {
        setShown({subheadline, wantline2}, true);
        Focus::give(subheadline);
        subheadline->selectAll();
        // The row needs both ticks. wantline2 starts ticked, so the first tick of wantsubheadline
        // shows the row too; with wantline2 unticked the row stays hidden.
        subheadlineRule.setVisible(wantline2->ticked());
    }
    if (!wantsubheadline->ticked()) {
        setShown({subheadline, wantline2}, false);
        subheadlineRule.hide();
    }
}

void TForm1::wantline2Click(QObject *)
{
    // Looks only at its own box, which the user can reach only while the sub-headline option shows
    // it. Code that sets this tick must check wantsubheadline itself.
    subheadlineRule.setVisible(wantline2->ticked());
    if (wantline2->ticked())
        Focus::give(subheadlineRule.width);
}

void TForm1::wantpictureClick(QObject *)
{
    if (wantpicture->ticked()) {
        setShown({piclocation, Label41, picdescription, wantpiccentered, wantline3}, true);
        pictureRule.setVisible(wantline3->ticked());
        // A path already there, chosen before or typed, is kept: no dialog.
        if (piclocation->text().isEmpty()) {
            if (locatepic.execute(dialogs(), this)) {
                piclocation->setText(FileLayer::expand(locatepic.fileName()));
            } else {
                // Runs this handler again, nested, which hides the option's controls.
                wantpicture->setTicked(false);
                piclocation->hide();
                piclocation->clear();
            }
        }
    }
    if (!wantpicture->ticked()) {
        setShown({piclocation, Label41, picdescription, wantpiccentered, wantline3}, false);
        pictureRule.hide();
    }
}

void TForm1::wantline3Click(QObject *)
{
    pictureRule.setVisible(wantline3->ticked());
    if (wantline3->ticked())
        Focus::give(pictureRule.width);
}

bool TForm1::subheadlinePictureQuestions()
{
    using Questions::givenOrGoOn;
    // The && stops at the first No, so the picture question is not asked after it. A ticked
    // picture option can still have an empty location, for instance when the user has deleted the
    // path.
    return givenOrGoOn(*this, wantsubheadline, subheadline->text(),
                       tr("You have not entered a sub-headline. Do you want to continue?")) &&
           givenOrGoOn(*this, wantpicture, piclocation->text(),
                       tr("You have not entered a picture location. Do you want to continue?"));
}

void TForm1::subheadlinePictureContent(NetscapePageContent &c) const
{
    using TextLimit::cut;
    c.wantSubheadline = wantsubheadline->ticked();
    c.subheadline = cut(subheadline->text());
    c.wantLine2 = wantline2->ticked();
    c.lineWidth2 = cut(linewidth2->text());

    c.wantPicture = wantpicture->ticked();
    c.picLocation = cut(piclocation->text());
    c.pictureFileName = cut(locatepic.fileName());
    c.picDescription = cut(picdescription->text(), PageLimits::DescriptionLength);
    c.picCentered = wantpiccentered->ticked();
    c.wantLine3 = wantline3->ticked();
    c.lineWidth3 = cut(linewidth3->text());
}

void TForm1::showSubheadlinePictureContent(const NetscapePageContent &c)
{
    if (c.wantSubheadline) {
        subheadline->setText(c.subheadline);
        if (c.wantLine2)
            linewidth2->setValue(c.lineWidth2.toInt());
    }
    wantsubheadline->setTicked(c.wantSubheadline);
    if (c.wantSubheadline)
        wantline2->setTicked(c.wantLine2);

    // The picture is the one the page names, so ticking the option opens no dialog.
    if (c.wantPicture) {
        piclocation->setText(c.picLocation);
        locatepic.setFileName(c.pictureFileName);
        picdescription->setText(c.picDescription);
        wantpiccentered->setTicked(c.picCentered);
        if (c.wantLine3)
            linewidth3->setValue(c.lineWidth3.toInt());
    }
    wantpicture->setTicked(c.wantPicture);
    if (c.wantPicture)
        wantline3->setTicked(c.wantLine3);
}
