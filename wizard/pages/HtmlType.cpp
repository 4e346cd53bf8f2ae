// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "PageControls.h"

#include <utility>

// The choice of formatting style.

using namespace PageControls;

// Offers two radio buttons, the first chosen from the start, and translates the chosen one into a
// Style for the rest of the program. The buttons must be built before chosenStyle() is called, as
// it asks them directly and stores nothing.
void TForm1::buildTypePage(QWidget *page)
{
    Label12 = wrappedLabel(page, "Label12",
                           tr("Please Select the type of HTML formatting you want to "
                              "have in your Web page."),
                           {8, 8, 281, 60});
    netscape = radioButton(page, "netscape", tr("N&etscape Navigator"), {}, true,
                           {24, 80, 265, CheckBoxHeight});
    microsoft = radioButton(page, "microsoft", tr("&Microsoft Internet Explorer"), {}, false,
                            {24, 106, 265, CheckBoxHeight});
    addTabOrder({netscape, microsoft});
    namePage(page, Label12->text());
}

Style TForm1::chosenStyle() const
{
    for (const auto &[button, style] :
         {std::pair{netscape, Style::Netscape}, std::pair{microsoft, Style::Microsoft}}) {
        if (button->chosen())
            return style;
    }
    // Reached only if neither button is chosen; the answer then equals the starting choice.
    return Style::Netscape;
}
