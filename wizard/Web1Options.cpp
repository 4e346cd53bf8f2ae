// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "FileLayer.h"
#include "Focus.h"
#include "PageControls.h"
#include "TextLimit.h"

#include <initializer_list>

// The option handlers: each option box shows the controls its option needs and hides them
// again, the picture and background-image options ask for their file, the colour buttons fetch
// a colour and the paragraph can be loaded from a text file.
//
// An option box's handler reads the tick twice, the ticked steps first and then the unticked
// ones, because the ticked steps of the picture option may untick the box (a cancelled picture
// dialog) and the same click must then hide what it just showed.

using PageControls::colourValue;
using PageControls::setShown;

void TForm1::wantheadlineClick(QObject *)
{
    if (wantheadline->ticked()) {
        headline->show();
        Focus::give(headline);
        setShown({headlinecentered, wantsame1, wantline1}, true);
        headlineRule.setVisible(wantline1->ticked());
    }
    if (!wantheadline->ticked()) {
        setShown({headline, headlinecentered, wantsame1, wantline1}, false);
        headlineRule.hide();
    }
}

void TForm1::wantsame1Click(QObject *)
{
    headline->setText(TextLimit::cut(title->text()));
}

void TForm1::wantline1Click(QObject *)
{
    headlineRule.setVisible(wantline1->ticked());
    if (wantline1->ticked())
        Focus::give(headlineRule.width);
}

void TForm1::wantsubheadlineClick(QObject *)
{
    if (wantsubheadline->ticked()) {
        setShown({subheadline, wantline2}, true);
        Focus::give(subheadline);
        subheadline->selectAll();
        subheadlineRule.setVisible(wantline2->ticked());
    }
    if (!wantsubheadline->ticked()) {
        setShown({subheadline, wantline2}, false);
        subheadlineRule.hide();
    }
}

void TForm1::wantline2Click(QObject *)
{
    subheadlineRule.setVisible(wantline2->ticked());
    if (wantline2->ticked())
        Focus::give(subheadlineRule.width);
}

void TForm1::wantpictureClick(QObject *)
{
    if (wantpicture->ticked()) {
        setShown({piclocation, wantpiccentered, wantline3}, true);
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
        setShown({piclocation, wantpiccentered, wantline3}, false);
        pictureRule.hide();
    }
}

void TForm1::wantline3Click(QObject *)
{
    pictureRule.setVisible(wantline3->ticked());
    if (wantline3->ticked())
        Focus::give(pictureRule.width);
}

// Runs when RGBbgcolor or bgimage becomes selected.
void TForm1::RGBbgcolorClick(QObject *)
{
    imagelocation->clear();
    RGBPanel->setVisible(RGBbgcolor->chosen());
    // The page gets the colour the panel shows, black before anything is chosen.
    if (RGBbgcolor->chosen())
        rvalueChange(rvalue);
    if (bgimage->chosen()) {
        imagelocation->show();
        if (locatebgimage.execute(dialogs(), this))
            imagelocation->setText(FileLayer::expand(locatebgimage.fileName()));
        else
            stdbgcolor->choose();
    }
    if (!bgimage->chosen()) {
        imagelocation->hide();
        imagelocation->clear();
    }
}

// The standard background needs neither the colour panel nor an image path; hiding and
// emptying them keeps what the page shows in step with the choice.
void TForm1::stdbgcolorClick(QObject *)
{
    RGBPanel->hide();
    imagelocation->hide();
    imagelocation->clear();
}

void TForm1::chooseColour(const PageControls::ColourRow &row, QString &value)
{
    if (!ColorDialog1.execute(dialogs(), this))
        return;
    const QColor chosen = ColorDialog1.color();
    row.setColour(chosen);
    value = colourValue(chosen.red(), chosen.green(), chosen.blue());
}

void TForm1::SpeedButton1Click(QObject *)
{
    chooseColour(backgroundColour, color1);
}

void TForm1::SpeedButton2Click(QObject *)
{
    chooseColour(textColour, colortext);
}

// A number typed into (or stepped in) a colour spin box becomes the colour the page gets, so
// the colour value always matches the three boxes the user sees.
void TForm1::rvalueChange(QObject *Sender)
{
    if (backgroundColour.holds(Sender))
        color1 = backgroundColour.value();
    else
        colortext = textColour.value();
}

void TForm1::wanttextcolorClick(QObject *)
{
    // The colour value stays as it is while the panel is hidden; shown, the panel's boxes give
    // it, black before anything is chosen.
    Panel3->setVisible(wanttextcolor->ticked());
    if (wanttextcolor->ticked())
        rvalueChange(rvalue2);
}

void TForm1::wantparagraphClick(QObject *)
{
    if (wantparagraph->ticked()) {
        paragraph->show();
        Focus::give(paragraph);
        setShown({loadparagraph, wantline4}, true);
        paragraphRule.setVisible(wantline4->ticked());
    }
    if (!wantparagraph->ticked()) {
        setShown({paragraph, loadparagraph, wantline4}, false);
        paragraphRule.hide();
    }
}

void TForm1::loadparagraphClick(QObject *)
{
    if (!locatetext.execute(dialogs(), this))
        return;
    // A refused or unreadable file raises here, leaving the text and the file name as they were.
    paragraph->loadFromFile(locatetext.fileName());
    locatetext.setFileName(QString());
}

void TForm1::wantline4Click(QObject *)
{
    paragraphRule.setVisible(wantline4->ticked());
}

void TForm1::wantlinksClick(QObject *)
{
    if (wantlinks->ticked()) {
        setShown({Panel2, wantline5}, true);
        Focus::give(linktitletext);
        linksRule.setVisible(wantline5->ticked());
    }
    if (!wantlinks->ticked()) {
        setShown({Panel2, wantline5}, false);
        linksRule.hide();
    }
}

void TForm1::wantline5Click(QObject *)
{
    linksRule.setVisible(wantline5->ticked());
}

void TForm1::wantemailClick(QObject *)
{
    if (wantemail->ticked()) {
        email->show();
        Focus::give(email);
    }
    if (!wantemail->ticked())
        email->hide();
}

void TForm1::connectOptionExtras()
{
    stdbgcolor->setHandler(m_dispatch, [this] { stdbgcolorClick(stdbgcolor); });
    for (const PageControls::ColourRow *row : {&backgroundColour, &textColour})
        onColourBoxChange(*row, [this](SpinEdit *box) { rvalueChange(box); });
}

void TForm1::onColourBoxChange(const PageControls::ColourRow &row,
                               const std::function<void(SpinEdit *)> &changed)
{
    for (SpinEdit *box : row.boxes()) {
        // The box's own editor reports every change of the number shown: typing, stepping and
        // the clamp when the box loses the focus.
        auto *editor = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        Q_ASSERT(editor);
        m_dispatch.connect(editor, &QLineEdit::textChanged, [changed, box] { changed(box); });
    }
}
