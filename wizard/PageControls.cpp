// SPDX-License-Identifier: MIT

#include "PageControls.h"

#include "CheckBox.h"
#include "Fonts.h"
#include "Label.h"
#include "NetscapePageWriter.h"
#include "Pictures.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "WrappedText.h"

#include <QColor>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <algorithm>

namespace PageControls {

namespace {

template <typename W> W *named(W *control, const char *name, const QRect &place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

template <typename W> W *hinted(W *control, const QString &hint)
{
    if (!hint.isEmpty())
        control->setToolTip(hint);
    return control;
}

// A control without a caption of its own gets a name that says what it is, so that a screen
// reader tells the boxes apart; its hint stays its description (Qt's accessibility takes the
// tool tip for it), said after the name.
template <typename W> W *spoken(W *control, const QString &accessibleName, const QString &hint)
{
    control->setAccessibleName(accessibleName);
    return hinted(control, hint);
}

// Enter presses the button that has the focus, as Space does. The buttons are never default
// buttons, so Enter typed anywhere else presses none. QPushButton's autoDefault does not serve
// in a window that is not a dialog: it makes the focused button the default one, drawn as
// such, and presses it on Shift+Enter and on every repeat of a held key as well.
class EnterPressesFocusedButton : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) || key->isAutoRepeat())
            return false;
        static_cast<QAbstractButton *>(watched)->click();
        return true;
    }
};

QFrame *sunkenFrame(QWidget *parent, const char *name, const QRect &place, QFrame::Shape shape)
{
    auto *frame = named(new QFrame(parent), name, place);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

Label *label(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    return named(new Label(caption, parent), name, place);
}

QString pageColour(const QString &value, const QString &fallback)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return digits.match(value).hasMatch() ? value : fallback;
}

Label *wrappedLabel(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    Label *control = label(parent, name, caption, place);
    control->setWordWrap(true);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

CheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                   bool ticked, const QRect &place)
{
    auto *control = hinted(named(new CheckBox(caption, parent), name, place), hint);
    // No handler is set yet, so the starting tick runs nothing.
    control->setChecked(ticked);
    return control;
}

RadioButton *radioButton(QWidget *parent, const char *name, const QString &caption,
                         const QString &hint, bool chosen, const QRect &place)
{
    auto *control = hinted(named(new RadioButton(caption, parent), name, place), hint);
    // No handler is set yet, so the starting choice runs nothing.
    control->setChecked(chosen);
    return control;
}

QLineEdit *textBox(QWidget *parent, const char *name, const QString &accessibleName,
                   const QString &text, const QString &hint, const QRect &place)
{
    auto *control = spoken(named(new QLineEdit(text, parent), name, place), accessibleName, hint);
    // Keep the first characters in view when the text is longer than the box.
    control->setCursorPosition(0);
    return control;
}

QPushButton *pushButton(QWidget *parent, const char *name, const QString &caption,
                        const QString &hint, const QRect &place)
{
    auto *control = hinted(named(new QPushButton(caption, parent), name, place), hint);
    control->setAutoDefault(false);
    control->setDefault(false);
    control->installEventFilter(new EnterPressesFocusedButton(control));
    return control;
}

void widenForCaptions(QPushButton *button, const QStringList &captions, Widen widen)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle *style = button->style();
    const int room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    // The style centres the picture and the caption, with Qt's spacing of 4 pixels between
    // them. The glyphs keep the style's own padding from the edges on either side of that:
    // measured from their outlines, as a glyph may reach beyond its advance.
    const int padding = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    int needed = 0;
    for (const QString &caption : captions) {
        const QString shown = Label::shown(caption);
        const QFontMetrics metrics = button->fontMetrics();
        // One pixel more for the centring, which rounds down.
        needed = std::max(needed, picture + metrics.horizontalAdvance(shown) +
                                      2 * (padding + Fonts::overhang(metrics, shown)) + 1);
    }
    const int lacking = needed - room;
    if (lacking <= 0)
        return;
    QRect place = button->geometry();
    switch (widen) {
    case Widen::Rightwards:
        place.setRight(place.right() + lacking);
        break;
    case Widen::Leftwards:
        place.setLeft(place.left() - lacking);
        break;
    case Widen::BothWays:
        place.setLeft(place.left() - lacking / 2);
        place.setRight(place.right() + (lacking - lacking / 2));
        break;
    }
    button->setGeometry(place);
}

SpinEdit *spinBox(QWidget *parent, const char *name, const QString &accessibleName, int minimum,
                  int maximum, int value, const QString &hint, const QRect &place)
{
    return spoken(named(new SpinEdit(minimum, maximum, 5, value, parent), name, place),
                  accessibleName, hint);
}

QFrame *line(QWidget *parent, const char *name, const QRect &place)
{
    return sunkenFrame(parent, name, place, QFrame::HLine);
}

QFrame *verticalLine(QWidget *parent, const char *name, const QRect &place)
{
    return sunkenFrame(parent, name, place, QFrame::VLine);
}

QFrame *panel(QWidget *parent, const char *name, const QRect &place)
{
    return sunkenFrame(parent, name, place, QFrame::StyledPanel);
}

QToolButton *colourButton(QWidget *parent, const char *name, const QString &accessibleName,
                          const QString &hint, const QRect &place)
{
    auto *control = spoken(named(new QToolButton(parent), name, place), accessibleName, hint);
    control->setFocusPolicy(Qt::NoFocus);
    control->setIcon(Pictures::colorWheel());
    control->setIconSize(QSize(17, 17));
    control->setAutoRaise(false);
    return control;
}

WidthRow widthRow(QWidget *page, const char *labelName, const char *widthName,
                  const char *percentName, const QString &accessibleName, int x, int y)
{
    // The labels sit on the spin box's text line.
    const int labelTop = y + (TextBoxHeight - 18) / 2;
    return {label(page, labelName, QCoreApplication::translate("PageControls", "with a width of"),
                  {x, labelTop, 104, 18}),
            spinBox(page, widthName, accessibleName, NetscapePageWriter::MinimumRuleWidth,
                    NetscapePageWriter::MaximumRuleWidth, 50,
                    QCoreApplication::translate("PageControls",
                                                "Change this to change the width of the line"),
                    {x + 106, y, 56, TextBoxHeight}),
            label(page, percentName, QStringLiteral("%"), {x + 166, labelTop, 16, 18})};
}

void WidthRow::setVisible(bool shown) const
{
    setShown({label, width, percent}, shown);
}

bool ColourRow::holds(const QObject *control) const
{
    return control == red || control == green || control == blue;
}

QString ColourRow::value() const
{
    return colourValue(red->value(), green->value(), blue->value());
}

void ColourRow::setColour(const QColor &colour) const
{
    red->setValue(colour.red());
    green->setValue(colour.green());
    blue->setValue(colour.blue());
}

void ColourRow::setValue(const QString &value) const
{
    const QColor colour(QLatin1Char('#') + value);
    if (value.size() == 6 && colour.isValid())
        setColour(colour);
}

ColourRow colourRow(QFrame *panel, const ColourRowNames &names, const QString &colour,
                    const QString &chooseName, const QString &buttonHint)
{
    // Three "letter, box" pairs from the left, the button at the right edge.
    constexpr int Left = 6, LetterWidth = 12, BoxWidth = 52, PairWidth = 72;
    const int boxTop = (panel->height() - TextBoxHeight) / 2;
    const int letterTop = (panel->height() - 18) / 2;
    auto letter = [&](const char *name, const QString &caption, int pair) {
        return label(panel, name, caption, {Left + pair * PairWidth, letterTop, LetterWidth, 18});
    };
    auto box = [&](const char *name, const QString &accessibleName, const QString &hint, int pair) {
        return spinBox(
            panel, name, accessibleName.arg(colour), 0, 255, 0, hint,
            {Left + pair * PairWidth + LetterWidth + 2, boxTop, BoxWidth, TextBoxHeight});
    };
    ColourRow row;
    //: The letter before the colour's red box.
    row.redLabel = letter(names.redLabel, QCoreApplication::translate("PageControls", "R"), 0);
    //: The name of a colour's red box; %1 is the colour's name, as "Text color".
    row.red = box(names.red, QCoreApplication::translate("PageControls", "%1 red"),
                  QCoreApplication::translate("PageControls", "Change the red value"), 0);
    //: The letter before the colour's green box.
    row.greenLabel = letter(names.greenLabel, QCoreApplication::translate("PageControls", "G"), 1);
    //: The name of a colour's green box; %1 is the colour's name, as "Text color".
    row.green = box(names.green, QCoreApplication::translate("PageControls", "%1 green"),
                    QCoreApplication::translate("PageControls", "Change the green value"), 1);
    //: The letter before the colour's blue box.
    row.blueLabel = letter(names.blueLabel, QCoreApplication::translate("PageControls", "B"), 2);
    //: The name of a colour's blue box; %1 is the colour's name, as "Text color".
    row.blue = box(names.blue, QCoreApplication::translate("PageControls", "%1 blue"),
                   QCoreApplication::translate("PageControls", "Change the blue value"), 2);
    row.button = colourButton(panel, names.button, chooseName, buttonHint,
                              {panel->width() - 25 - 6, (panel->height() - 25) / 2, 25, 25});
    return row;
}

QString colourValue(int red, int green, int blue)
{
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

void wrapAnywhere(QLabel *label)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    new WrappedText(label);
}

void setShown(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

} // namespace PageControls
