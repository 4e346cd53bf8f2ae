// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Contrast.h"

#include <QRegularExpression>

// The warning on the colour page for a text colour that reads poorly on the background.

namespace {

// A colour value as the page gets it; one that is not six digits (none chosen yet) leaves the
// browser's own colour, `fallback`.
QString pageColour(const QString &value, const QString &fallback)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return digits.match(value).hasMatch() ? value : fallback;
}

} // namespace

void TForm1::showContrast()
{
    const QString black = QStringLiteral("000000");
    const QString white = QStringLiteral("FFFFFF");
    // The reader sees the text on the image, whose colours are not known here.
    QString warning;
    if (!bgimage->chosen()) {
        const QString text = wanttextcolor->ticked() ? pageColour(colortext, black) : black;
        const QString background = RGBbgcolor->chosen() ? pageColour(color1, white) : white;
        warning = Contrast::warning(text, background);
    }
    contrastwarning->setCaption(warning);
    contrastwarning->setVisible(!warning.isEmpty());
}

void TForm1::connectContrastWarning()
{
    // Connected after the option handlers, so the colour values are up to date when it runs.
    // A colour from a row's button reaches its boxes, so the boxes' changes cover it.
    for (QAbstractButton *button :
         std::initializer_list<QAbstractButton *>{stdbgcolor, RGBbgcolor, bgimage, wanttextcolor})
        m_dispatch.connect(button, &QAbstractButton::toggled, [this] { showContrast(); });
    for (const PageControls::ColourRow *row : {&backgroundColour, &textColour})
        onColourBoxChange(*row, [this](SpinEdit *) { showContrast(); });
    showContrast();
}
