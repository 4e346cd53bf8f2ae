// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <tuple>

class CheckBox;
class Label;
class QColor;
class QFrame;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QToolButton;
class QWidget;
class RadioButton;
class SpinEdit;

// Makers for the controls of the main window. Each control gets its name, its place on its
// parent and the texts it starts with; the pages and the frame are built from these alone, so
// every control of a kind looks and behaves the same.
namespace PageControls {

Label *label(QWidget *parent, const char *name, const QString &caption, const QRect &place);
// A colour value as the page gets it; one that is not six digits (none chosen yet) leaves the
// browser's own colour, `fallback`.
QString pageColour(const QString &value, const QString &fallback);
// A label that breaks its caption into lines to fit its width.
Label *wrappedLabel(QWidget *parent, const char *name, const QString &caption, const QRect &place);
CheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                   bool ticked, const QRect &place);
RadioButton *radioButton(QWidget *parent, const char *name, const QString &caption,
                         const QString &hint, bool chosen, const QRect &place);
// `accessibleName` says what a control without a caption of its own is, for assistive tools;
// its hint is the description they read after it.
QLineEdit *textBox(QWidget *parent, const char *name, const QString &accessibleName,
                   const QString &text, const QString &hint, const QRect &place);
// Never a default button: Enter presses only the button that has the focus.
QPushButton *pushButton(QWidget *parent, const char *name, const QString &caption,
                        const QString &hint, const QRect &place);
// Which edges of a button widening moves.
enum class Widen
{
    Rightwards, // the left edge stays
    Leftwards,  // the right edge stays
    BothWays    // the centre stays
};
// Widens a button, with a picture or without, by what the widest of the captions it shows in
// turn lacks of room, so that none is cut in a language of longer words and every one's glyphs
// keep the style's padding from the edges. A button whose captions all fit keeps its size.
void widenForCaptions(QPushButton *button, const QStringList &captions, Widen widen);
SpinEdit *spinBox(QWidget *parent, const char *name, const QString &accessibleName, int minimum,
                  int maximum, int value, const QString &hint, const QRect &place);
// A sunken horizontal rule; `place` gives its length and where it runs.
QFrame *line(QWidget *parent, const char *name, const QRect &place);
QFrame *verticalLine(QWidget *parent, const char *name, const QRect &place);
// A sunken frame grouping controls; hiding it hides all it holds.
QFrame *panel(QWidget *parent, const char *name, const QRect &place);
// A small square button with the colour wheel, which never takes the focus.
QToolButton *colourButton(QWidget *parent, const char *name, const QString &accessibleName,
                          const QString &hint, const QRect &place);

// The three controls of a line-width row, "with a width of", the spin box and "%", side by
// side from x, y. The spin box runs from 5 to 100 in steps of 5 and starts at 50. The row
// shows and hides as one.
struct WidthRow
{
    Label *label = nullptr;
    SpinEdit *width = nullptr;
    Label *percent = nullptr;

    void setVisible(bool shown) const;
    void hide() const { setVisible(false); }
    // In the order the row names them, to be tied to the form's members.
    auto controls() const { return std::tuple(label, width, percent); }
};
WidthRow widthRow(QWidget *page, const char *labelName, const char *widthName,
                  const char *percentName, const QString &accessibleName, int x, int y);

// One colour panel's row: "R" box, "G" box, "B" box, then the colour button. Its value is
// the colour its three boxes show.
struct ColourRow
{
    Label *redLabel = nullptr;
    SpinEdit *red = nullptr;
    Label *greenLabel = nullptr;
    SpinEdit *green = nullptr;
    Label *blueLabel = nullptr;
    SpinEdit *blue = nullptr;
    QToolButton *button = nullptr;

    std::array<SpinEdit *, 3> boxes() const { return {red, green, blue}; }
    bool holds(const QObject *control) const;
    // As colourValue() names it.
    QString value() const;
    // Red first, then green, then blue.
    void setColour(const QColor &colour) const;
    // The colour a value names (RRGGBB), in the boxes; a value that names none leaves them.
    void setValue(const QString &value) const;
    // In the order the row names them, to be tied to the form's members.
    auto controls() const
    {
        return std::tuple(redLabel, red, greenLabel, green, blueLabel, blue, button);
    }
};
struct ColourRowNames
{
    const char *redLabel, *red, *greenLabel, *green, *blueLabel, *blue, *button;
};
// `colour` names the colour the row sets ("Background color"): its boxes are that colour's
// red, green and blue. Its button, named `chooseName`, chooses it.
ColourRow colourRow(QFrame *panel, const ColourRowNames &names, const QString &colour,
                    const QString &chooseName, const QString &buttonHint);

// A colour value as the page names it: six upper-case hexadecimal digits, two per component,
// red first (255, 128, 0 give FF8000).
QString colourValue(int red, int green, int blue);

// A plain-text label whose text breaks at word boundaries and, within a word too long for a
// line, anywhere: a path shows whole however long its names. Its text can be selected with the
// mouse and copied.
void wrapAnywhere(QLabel *label);

// Shows or hides the controls in their order.
void setShown(std::initializer_list<QWidget *> controls, bool shown);

// Where the controls of a page stand: option boxes at the margin, what they govern indented
// below them, a width row indented once more under its line option.
inline constexpr int PageWidth = 297;
inline constexpr int Margin = 8;
inline constexpr int Indent = 24;
inline constexpr int WidthRowIndent = 40;
inline constexpr int FullWidth = PageWidth - 2 * Margin;
inline constexpr int IndentedWidth = PageWidth - Indent - Margin;

// The heights of the controls that stand in rows on the pages.
inline constexpr int CheckBoxHeight = 23;
inline constexpr int TextBoxHeight = 23;
inline constexpr int ButtonHeight = 25;

} // namespace PageControls
