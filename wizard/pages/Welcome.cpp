// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Fonts.h"
#include "PageControls.h"

// The greeting.

using namespace PageControls;

void TForm1::buildWelcomePage(QWidget *page)
{
    // A large "W" and "elcome to:" beside it on the same base line read as one word.
    //: The greeting's first letter, drawn large; the rest of the word follows it.
    Label8 = label(page, "Label8", tr("W"), {10, 6, 33, 40});
    Label8->setFont(Fonts::arial(33, Fonts::Bold));
    //: The rest of the greeting's first word, after its first letter drawn large.
    Label5 = label(page, "Label5", tr("elcome to:"), {43, 22, 150, 20});
    // A translated first letter has a width of its own: the rest of the word keeps the
    // distance it has from the "W".
    const QFontMetrics large(Label8->font());
    Label5->move(Label5->x() + large.horizontalAdvance(Label8->text()) -
                     large.horizontalAdvance(QStringLiteral("W")),
                 Label5->y());

    Label6 = label(page, "Label6", QStringLiteral("HTML"), {0, 53, 297, 48});
    Label6->setFont(Fonts::timesNewRoman(41, Fonts::Bold));
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7 = label(page, "Label7", QStringLiteral("Vantrel"), {0, 101, 297, 42});
    Label7->setFont(Fonts::arial(32, Fonts::Bold | Fonts::Italic | Fonts::Underline));
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Bevel2 = line(page, "Bevel2", {8, 152, 281, 2});
    Label9 = wrappedLabel(
        page, "Label9",
        tr("Follow the simple step by step wizard to create a professional looking Web page."),
        {8, 164, 281, 60});

    // Between the sentence and the prompt, at the sentence's margin.
    openbutton = pushButton(page, "openbutton", tr("&Open a page..."),
                            tr("Click this to change a page that HTML Vantrel wrote before"),
                            {8, 225, 160, ButtonHeight});

    Label10 = label(page, "Label10", tr("Press &Begin to continue"), {100, 252, 189, 18});
    Label10->setFont(Fonts::arial(13));
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    addTabOrder({openbutton});
    onClick(openbutton, &TForm1::openbuttonClick);

    // Assistive tools know each page by its first label, or its first option where it has no
    // label: that is what they announce when the page comes.
    namePage(page, Label8->text() + Label5->text() + QLatin1Char(' ') + Label6->text() +
                       QLatin1Char(' ') + Label7->text());
}
