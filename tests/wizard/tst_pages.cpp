// SPDX-License-Identifier: MIT

#include "Contrast.h"
#include "Wizard.h"

#include <QApplication>
#include <QTest>

// The thirteen pages as the window is created: every control with its kind, texts, hint,
// starting state and font, the dialogs' set-up, the order of the Tab key and the layout of each
// page with all its controls shown.

namespace {

// The starting state of a control that can be ticked. controls() only asks whether the state
// equals On, so for a box or radio button None counts the same as Off. For other controls the
// value has to be None.
enum State
{
    None = -1,
    Off = 0,
    On = 1
};

// One row of expectations for one control. controls() finds the control by its name, so a name may
// stand for just one control in the window.
struct Control
{
    // Index of the page in Notebook1, counted from 0 in the order that pageCaptions() checks: 8 is
    // "Netscape3", 12 is "end".
    int page;
    const char *name;
    // The exact class name, compared as a string: a control of a derived class with its own
    // Q_OBJECT no longer matches its base class's name.
    const char *kind;
    const char *panel; // the panel that holds it, or nullptr for the page itself
    // What shownText() returns for the control: the number in a spin box, the current choice of a
    // combo box, and "" for a frame.
    const char *text;
    const char *hint;
    // Shown relative to the direct parent, not to the window: "rvalue" has true here although its
    // panel "RGBPanel" starts hidden.
    bool shown;
    State state;
    // The frames and the colour buttons carry 0, since they show no text of their own.
    int pixelSize; // 0: not checked
};

// The five "linewidth" boxes have the same hint, so it is written once.
const char *const Width = "Change this to change the width of the line";

// clang-format off
const Control Controls[] = {
    {0, "Label8", "Label", nullptr, "W", "", true, None, 33},
    {0, "Label5", "Label", nullptr, "elcome to:", "", true, None, 15},
    {0, "Label6", "Label", nullptr, "HTML", "", true, None, 41},
    {0, "Label7", "Label", nullptr, "Vantrel", "", true, None, 32},
    {0, "Bevel2", "QFrame", nullptr, "", "", true, None, 0},
    {0, "Label9", "Label", nullptr, "Follow the simple step by step wizard to create a professional looking Web page.", "", true, None, 15},
    {0, "openbutton", "QPushButton", nullptr, "&Open a page...", "Click this to change a page that HTML Vantrel wrote before", true, None, 15},
    {0, "Label10", "Label", nullptr, "Press &Begin to continue", "", true, None, 13},

    {1, "Label12", "Label", nullptr, "Please Select the type of HTML formatting you want to have in your Web page.", "", true, None, 15},
    {1, "netscape", "RadioButton", nullptr, "N&etscape Navigator", "", true, On, 15},
    {1, "microsoft", "RadioButton", nullptr, "&Microsoft Internet Explorer", "", true, Off, 15},

    {2, "label14", "Label", nullptr, "I want my title to be:", "", true, None, 15},
    {2, "mstitle", "QLineEdit", nullptr, "My very own Home Page", "Enter the title of your page here", true, None, 15},
    {2, "mswantheadline", "CheckBox", nullptr, "I want a &headline...", "Check this to have a headline", true, On, 15},
    {2, "msheadline", "QLineEdit", nullptr, "My Headline", "Enter your headline here", true, None, 15},
    {2, "msfontlabel", "Label", nullptr, "I want my page written in the font:", "", true, None, 15},
    {2, "msfont", "QComboBox", nullptr, "Arial", "Choose the font of your page", true, None, 15},

    {3, "Label18", "Label", nullptr, "Internet Explorer can move a line of text across your page.", "", true, None, 15},
    {3, "wantmarquee", "CheckBox", nullptr, "I want a &scrolling text...", "Check this to have a scrolling text", true, Off, 15},
    {3, "marqueetext", "QLineEdit", nullptr, "Welcome to my Home Page!", "Enter the text that scrolls across your page", false, None, 15},
    {3, "marqueeleft", "RadioButton", nullptr, "It scrolls from right to &left", "Check this to scroll the text from right to left", false, On, 15},
    {3, "marqueeright", "RadioButton", nullptr, "It scrolls from left to &right", "Check this to scroll the text from left to right", false, Off, 15},
    {3, "marqueealternate", "RadioButton", nullptr, "It goes back and &forth", "Check this to move the text back and forth", false, Off, 15},

    {4, "Label19", "Label", nullptr, "Choose the background of your page:", "", true, None, 15},
    {4, "msstdbgcolor", "RadioButton", nullptr, "I want the standard background color.", "Check this to use the standard background color", true, On, 15},
    {4, "mscustombgcolor", "RadioButton", nullptr, "I want a custom background color...", "Check this to choose a custom background color", true, Off, 15},
    {4, "MSRGBPanel", "QFrame", nullptr, "", "", false, None, 0},
    {4, "MSLabelR", "Label", "MSRGBPanel", "R", "", true, None, 15},
    {4, "msrvalue", "SpinEdit", "MSRGBPanel", "0", "Change the red value", true, None, 15},
    {4, "MSLabelG", "Label", "MSRGBPanel", "G", "", true, None, 15},
    {4, "msgvalue", "SpinEdit", "MSRGBPanel", "0", "Change the green value", true, None, 15},
    {4, "MSLabelB", "Label", "MSRGBPanel", "B", "", true, None, 15},
    {4, "msbvalue", "SpinEdit", "MSRGBPanel", "0", "Change the blue value", true, None, 15},
    {4, "MSSpeedButton", "QToolButton", "MSRGBPanel", "", "Click this to select a custom color", true, None, 0},
    {4, "wantnomargins", "WrappedCheckBox", nullptr, "I want my page to start right at the window's &edge", "Check this to start your page right at the window's edge", true, Off, 15},
    {4, "mscontrastwarning", "Label", nullptr, "", "", false, None, 15},

    {5, "Label17", "Label", nullptr, "Almost done! You can add a paragraph to your page.", "", true, None, 15},
    {5, "wantmsparagraph", "CheckBox", nullptr, "I want to include a &paragraph...", "Check this to include a paragraph", true, Off, 15},
    {5, "msparagraph", "Memo", nullptr, "", "Type your paragraph here", false, None, 15},

    {6, "Label13", "Label", nullptr, "I want my title to be:", "", true, None, 15},
    {6, "title", "QLineEdit", nullptr, "My very own Home Page", "Enter title here", true, None, 15},
    {6, "wantheadline", "CheckBox", nullptr, "I want a headline...", "Check this to have a headline", true, On, 15},
    {6, "headline", "QLineEdit", nullptr, "My Headline", "Enter headline here", true, None, 15},
    {6, "wantsame1", "QPushButton", nullptr, "Make my headline the same as my title", "Click to make the headline the same as the title", true, None, 12},
    {6, "headlinecentered", "CheckBox", nullptr, "I want my headline centered.", "Check this to center the headline", true, On, 15},
    {6, "wantline1", "CheckBox", nullptr, "I want a line below my headline", "Check this to include a line below the headline", true, On, 15},
    {6, "Label27", "Label", nullptr, "with a width of", "", true, None, 15},
    {6, "linewidth1", "SpinEdit", nullptr, "50", Width, true, None, 15},
    {6, "Label28", "Label", nullptr, "%", "", true, None, 15},

    {7, "wantsubheadline", "CheckBox", nullptr, "I want a sub-headline...", "Check this to have a sub-headline", true, Off, 15},
    {7, "subheadline", "QLineEdit", nullptr, "My sub-headline", "Enter the sub-headline here", false, None, 15},
    {7, "wantline2", "CheckBox", nullptr, "I want a line below my sub-headline", "Check this to include a line below the sub-headline", false, On, 15},
    {7, "Label29", "Label", nullptr, "with a width of", "", false, None, 15},
    {7, "linewidth2", "SpinEdit", nullptr, "50", Width, false, None, 15},
    {7, "Label30", "Label", nullptr, "%", "", false, None, 15},
    {7, "Bevel4", "QFrame", nullptr, "", "", true, None, 0},
    {7, "wantpicture", "CheckBox", nullptr, "I want a picture on my page...", "Check this to include a picture", true, Off, 15},
    {7, "piclocation", "QLineEdit", nullptr, "", "", false, None, 15},
    {7, "Label41", "Label", nullptr, "Describe the picture for visitors who cannot see it", "", false, None, 13},
    {7, "picdescription", "QLineEdit", nullptr, "", "Say what the picture shows; leave this empty when it only decorates your page", false, None, 15},
    {7, "wantpiccentered", "CheckBox", nullptr, "I want my picture centered.", "Check this to center the picture", false, On, 15},
    {7, "wantline3", "CheckBox", nullptr, "I want a line below my picture", "Check this to include a line below the picture", false, On, 15},
    {7, "Label31", "Label", nullptr, "with a width of", "", false, None, 15},
    {7, "linewidth3", "SpinEdit", nullptr, "50", Width, false, None, 15},
    {7, "Label32", "Label", nullptr, "%", "", false, None, 15},

    {8, "stdbgcolor", "RadioButton", nullptr, "I want the standard background color.", "Check this to use the standard background color", true, On, 15},
    {8, "RGBbgcolor", "RadioButton", nullptr, "I want a custom background color...", "Check this to choose a custom background color", true, Off, 15},
    {8, "RGBPanel", "QFrame", nullptr, "", "", false, None, 0},
    {8, "Label20", "Label", "RGBPanel", "R", "", true, None, 15},
    {8, "rvalue", "SpinEdit", "RGBPanel", "0", "Change the red value", true, None, 15},
    {8, "Label21", "Label", "RGBPanel", "G", "", true, None, 15},
    {8, "gvalue", "SpinEdit", "RGBPanel", "0", "Change the green value", true, None, 15},
    {8, "Label22", "Label", "RGBPanel", "B", "", true, None, 15},
    {8, "bvalue", "SpinEdit", "RGBPanel", "0", "Change the blue value", true, None, 15},
    {8, "SpeedButton1", "QToolButton", "RGBPanel", "", "Click this to select a custom color", true, None, 0},
    {8, "bgimage", "RadioButton", nullptr, "I want a background image...", "Check this to choose a background image", true, Off, 15},
    {8, "imagelocation", "QLineEdit", nullptr, "", "", false, None, 13},
    {8, "wanttextcolor", "CheckBox", nullptr, "I want a different color text...", "Check this to choose a custom text color", true, Off, 15},
    {8, "Panel3", "QFrame", nullptr, "", "", false, None, 0},
    {8, "Label38", "Label", "Panel3", "R", "", true, None, 15},
    {8, "rvalue2", "SpinEdit", "Panel3", "0", "Change the red value", true, None, 15},
    {8, "Label39", "Label", "Panel3", "G", "", true, None, 15},
    {8, "gvalue2", "SpinEdit", "Panel3", "0", "Change the green value", true, None, 15},
    {8, "Label40", "Label", "Panel3", "B", "", true, None, 15},
    {8, "bvalue2", "SpinEdit", "Panel3", "0", "Change the blue value", true, None, 15},
    {8, "SpeedButton2", "QToolButton", "Panel3", "", "Click this to select a custom text color", true, None, 0},
    {8, "contrastwarning", "Label", nullptr, "", "", false, None, 15},

    {9, "wantparagraph", "CheckBox", nullptr, "I want to include a paragraph...", "Check this to include a paragraph", true, Off, 15},
    {9, "loadparagraph", "QPushButton", nullptr, "Load...", "Click this to import text from a file", false, None, 15},
    {9, "paragraph", "Memo", nullptr, "", "Enter the paragraph here", false, None, 15},
    {9, "wantline4", "CheckBox", nullptr, "I want a line below my paragraph", "Check this to include a line below the paragraph", false, On, 15},
    {9, "Label35", "Label", nullptr, "with a width of", "", false, None, 15},
    {9, "linewidth4", "SpinEdit", nullptr, "50", Width, false, None, 15},
    {9, "Label36", "Label", nullptr, "%", "", false, None, 15},

    {10, "wantlinks", "CheckBox", nullptr, "I want a list of links...", "Check this to include a list of links", true, Off, 15},
    {10, "Panel2", "QFrame", nullptr, "", "", false, None, 0},
    {10, "Label16", "Label", "Panel2", "Title:", "", true, None, 15},
    {10, "Label23", "Label", "Panel2", "URL:", "", true, None, 15},
    {10, "linktitletext", "QLineEdit", "Panel2", "", "Enter the link title here", true, None, 15},
    {10, "linkurltext", "QLineEdit", "Panel2", "", "Enter the link URL here", true, None, 15},
    {10, "addbutton", "QPushButton", "Panel2", "&Add", "Click here to add the title and URL to the list", true, None, 15},
    {10, "ListBox1", "QListWidget", "Panel2", "", "", true, None, 15},
    {10, "wantline5", "CheckBox", nullptr, "I want a line below my links", "Check this to include a line below the links", false, On, 15},
    {10, "Label34", "Label", nullptr, "with a width of", "", false, None, 15},
    {10, "linewidth5", "SpinEdit", nullptr, "50", Width, false, None, 15},
    {10, "Label33", "Label", nullptr, "%", "", false, None, 15},

    {11, "wantemail", "CheckBox", nullptr, "I want to include my e-mail address...", "Check this to include an e-mail address", true, Off, 13},
    {11, "email", "QLineEdit", nullptr, "", "Enter an e-mail address here", false, None, 15},
    {11, "wantphones", "CheckBox", nullptr, "Make my page easy to read on &phones", "Check this so that your page fits the screen of a phone", true, Off, 13},
    {11, "Bevel3", "QFrame", nullptr, "", "", true, None, 0},
    {11, "Label15", "Label", nullptr, "There, wasn't that easy. Now all you have to do is press Fi&nish to choose a filename for your HTML document, and then you are free to master the World Wide Web.", "", true, None, 15},
    {11, "previewbutton", "QPushButton", nullptr, "Pre&view", "Click this to see your page in your Web browser before you save it", true, None, 15},

    {12, "Label24", "Label", nullptr, "Thank You for using HTML Vantrel.", "", true, None, 13},
    {12, "Label25", "Label", nullptr, "Your HTML document was created succcesfully. It is located at:", "", true, None, 13},
    {12, "filelocation", "Label", nullptr, "filelocation", "", true, None, 13},
    {12, "Label26", "Label", nullptr, "Now you can view your page in any Web viewer such as Internet Explorer or Netscape Navigator. You can upload your HTML file to  a Web Server so others on the Internet can view your page.", "", true, None, 15},
    {12, "viewbutton", "QPushButton", nullptr, "&View page", "Click this to open your page in your Web browser", false, None, 15},
    {12, "publishbutton", "QPushButton", nullptr, "Put on the &Web...", "Click this to copy your page and its pictures to your Web space", false, None, 15},
};
// clang-format on

QWidget *control(const TForm1 &form, const QString &name)
{
    // The search goes down through pages and panels, so a control on a page not shown is found
    // too. An unknown name gives nullptr, which callers check before they use the result.
    return form.findChild<QWidget *>(name);
}

// What the control shows: a label's caption with its "&", a button's caption, a box's text.
QString shownText(const QWidget *w)
{
    if (auto *label = qobject_cast<const Label *>(w))
        return label->caption();
    // One cast serves push buttons, tool buttons, check boxes and radio buttons alike. text()
    // keeps the "&" that marks the access letter, so the table spells it out.
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QLineEdit *>(w))
        return box->text();
    if (auto *spin = qobject_cast<const SpinEdit *>(w))
        return spin->text();
    if (auto *memo = qobject_cast<const Memo *>(w))
        return memo->toPlainText();
    if (auto *choice = qobject_cast<const QComboBox *>(w))
        return choice->currentText();
    // Rows of a list are only counted: each gives one "?", so three rows read "?,?,?" and an empty
    // list reads "", which the table expects of "ListBox1".
    if (auto *list = qobject_cast<const QListWidget *>(w))
        return QStringList(list->count(), QStringLiteral("?")).join(QLatin1Char(','));
    // A frame ends here with an empty text. So does a kind of control that no branch above
    // handles, and its row would then have to give "".
    return {};
}

// The named controls placed directly on `parent`: the page's controls or a panel's.
QList<QWidget *> placedControls(QWidget *parent)
{
    // Keeps the order in which the children stand under the parent. Callers that compare with the
    // table sort the names first.
    QList<QWidget *> controls;
    // Without the limit to direct children, a panel's controls would also be reported as the
    // page's own, and layout() would compare positions measured from different parents.
    for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Qt creates helper widgets of its own, either without a name or with one that starts with
        // "qt_". They belong to a control and are not listed as controls.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            controls.append(w);
    }
    return controls;
}

// The names that the Tab key reaches from `first` on `page`, in order, followed by the
// buttons of the window's button row; every control that can take the focus counts, shown or
// not, so that the order holds whatever the options show.
QStringList tabChain(const TForm1 &form, QWidget *page, QWidget *first)
{
    // These three lie outside the page and would fail the page test below, so they are let in by
    // name. Their order in the result still comes from the focus chain, not from this list.
    const QList<QWidget *> buttonRow = {form.BackButton, form.NextButton, form.closebutton};
    QStringList names;
    QWidget *w = first;
    // The focus chain is a ring, so the walk ends when it is back at `first`. The test stands at
    // the end of the loop because `first` itself has to be recorded before it can count as the
    // end.
    do {
        // isAncestorOf() looks through all levels, so the controls inside a panel count as being
        // on the page.
        const bool onPage =
            page->isAncestorOf(w) && !w->objectName().startsWith(QLatin1String("qt_"));
        // NoFocus drops labels and the colour buttons. A control that takes the focus from the
        // mouse alone stays in, which is why "filelocation" stands in the order of the page "end".
        if ((onPage && w->focusPolicy() != Qt::NoFocus) || buttonRow.contains(w))
            names.append(w->objectName());
        // This step follows the raw chain and passes over nothing, hidden or not. Pressing the Tab
        // key does skip controls, and tabKeyOnShownPage() covers that.
        w = w->nextInFocusChain();
    } while (w && w != first);
    return names;
}

// Clears the hidden flag of the named controls on the pages without ticking an option, so the
// options keep their starting state. Controls on a page that is not current still stay out of
// sight until their page is shown. The window's Back button is not covered: a test that needs it
// shows it itself.
void showEverything(TForm1 &form)
{
    for (QWidget *w : form.Notebook1->findChildren<QWidget *>()) {
        // Qt decides when its inner parts are shown, such as the scroll bar containers of a list.
        // Forcing those visible would change how the control looks and is laid out.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            w->setVisible(true);
    }
}

} // namespace

// Every test builds its own Wizard, so what one test sets cannot reach the next, and the tests may
// run singly or in any order. A function ending in _data fills the rows, and Qt Test then runs the
// function of the same name once for each row.
class tst_Pages : public QObject
{
    Q_OBJECT

private slots:
    void pageCaptions();
    void controls_data();
    void controls();
    void everyPageControlIsListed();
    void spinBoxes_data();
    void spinBoxes();
    void fonts_data();
    void fonts();
    void valueHoldersAndLinksStartEmpty();
    void listBoxRows();
    void fileDialogs_data();
    void fileDialogs();
    void colourChooserStartsBlack();
    void colourButtonsNeverTakeFocus();
    void tabOrder_data();
    void tabOrder();
    void tabKeyOnShownPage_data();
    void tabKeyOnShownPage();
    void layout_data();
    void layout();
    void accessLettersAreUnique_data();
    void accessLettersAreUnique();
    void accessLetterTicksOption_data();
    void accessLetterTicksOption();
    void fontChoices();
    void longPathShowsWhole_data();
    void longPathShowsWhole();
};

// Turns to each page by index and reads back its caption, which checks order and spelling
// together. The page numbers in the table above and in the layout rows rest on this order.
void tst_Pages::pageCaptions()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    // Written out here once, letter for letter: the other tests name the pages through Pages.
    const QStringList expected = {"Welcome",   "HTML type",     "Microsoft",    "1 micro",
                                  "2micro",    "lastMicrosoft", "Netscape",     "Netscape2",
                                  "Netscape3", "Netscape4",     "lastNetscape", "done",
                                  "end"};
    // Has to come before the loop, which changes the current page: the wizard opens on its first
    // page.
    QCOMPARE(form.Notebook1->currentIndex(), 0);
    QCOMPARE(form.Notebook1->activePage(), Pages::Welcome);
    QStringList captions;
    // The loop runs to the real number of pages, so a page too many makes the list longer than the
    // expected one and the comparison fails.
    for (int i = 0; i < form.Notebook1->count(); ++i) {
        form.Notebook1->setPageIndex(i);
        captions.append(form.Notebook1->activePage());
    }
    QCOMPARE(captions, expected);
    VERIFY_DIALOGS(wizard.dialogs);
}

// Only the index travels through the data table, since a column needs a type known to Qt's
// meta-type system and int already is one. The row carries the control's name, so a failure says
// which control is meant.
void tst_Pages::controls_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Controls)); ++i)
        QTest::newRow(Controls[i].name) << i;
}

// Checks one row of the table against a new window that is never shown. Visibility is therefore
// read from the controls' own flags and not from the screen.
void tst_Pages::controls()
{
    QFETCH(int, index);
    const Control &expected = Controls[index];
    Wizard wizard;
    TForm1 &form = wizard.form;
    QWidget *w = control(form, QString::fromLatin1(expected.name));
    // A misspelt or removed control stops the row here, before the pointer is used.
    QVERIFY(w);
    // className() names the most derived class that has Q_OBJECT. QCOMPARE compares two C strings
    // by content, not by address.
    QCOMPARE(w->metaObject()->className(), expected.kind);

    QWidget *page = form.Notebook1->widget(expected.page);
    // The parent is either the page or a panel found by its name. The panel's own place is not
    // settled by this and is checked further down.
    QWidget *parent = expected.panel ? control(form, QString::fromLatin1(expected.panel)) : page;
    QVERIFY(parent);
    // Finding a control by name says nothing about where it sits, so this line catches one that
    // was moved between a panel and the page.
    QCOMPARE(w->parentWidget(), parent);
    // For a control in a panel, this ties the panel to the right page: "rvalue" sits in
    // "RGBPanel", whose parent has to be page 8. For a control placed on the page itself the first
    // half is already true.
    QCOMPARE(parent == page || parent->parentWidget() == page, true);

    QCOMPARE(shownText(w), QString::fromUtf8(expected.text));
    QCOMPARE(w->toolTip(), QString::fromUtf8(expected.hint));
    // A control inside a panel is shown with its panel: its own flag says shown.
    QCOMPARE(w->isVisibleTo(parent), expected.shown);
    // isHidden() reports the control's own flag and ignores hidden parents, so it gives an answer
    // although the window was never shown.
    QCOMPARE(w->isHidden(), !expected.shown);

    // "wantnomargins" is of the kind WrappedCheckBox and comes through this cast as well, as it
    // does in accessLetterTicksOption(). A control that is neither box nor radio button ends in
    // the last branch, where the table must say None.
    if (auto *box = qobject_cast<CheckBox *>(w))
        QCOMPARE(box->ticked(), expected.state == On);
    else if (auto *radio = qobject_cast<RadioButton *>(w))
        QCOMPARE(radio->chosen(), expected.state == On);
    else
        QCOMPARE(expected.state, None);

    if (expected.pixelSize)
        QCOMPARE(w->font().pixelSize(), expected.pixelSize);
    VERIFY_DIALOGS(wizard.dialogs);
}

// The other direction of controls(): that test finds what is listed, this one finds what is not.
// It needs a new row in the table for each control added to a page or panel.
void tst_Pages::everyPageControlIsListed()
{
    // Nothing on the pages but the controls above: a stray widget would show up on a page.
    Wizard wizard;
    TForm1 &form = wizard.form;
    QStringList listed;
    for (const Control &c : Controls)
        listed.append(QString::fromLatin1(c.name));
    QStringList found;
    for (int i = 0; i < form.Notebook1->count(); ++i) {
        QWidget *page = form.Notebook1->widget(i);
        for (QWidget *w : placedControls(page)) {
            found.append(w->objectName());
            // Labels and lists are frames by inheritance too, so the class alone does not tell a
            // panel; the name has to contain "Panel". A new panel named otherwise would have its
            // controls left out of `found`.
            if (qobject_cast<QFrame *>(w) && w->objectName().contains(QLatin1String("Panel"))) {
                for (QWidget *inner : placedControls(w))
                    found.append(inner->objectName());
            }
        }
    }
    // The table follows the pages as they read, while the children come in the order Qt holds
    // them. Sorting makes the two comparable, and a name used twice still shows up as an extra
    // entry.
    listed.sort();
    found.sort();
    QCOMPARE(found, listed);
    VERIFY_DIALOGS(wizard.dialogs);
}

// Two groups share the test: line widths in percent, from 5 to 100, and colour values from 0 to
// 255.
void tst_Pages::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    for (const char *name : {"linewidth1", "linewidth2", "linewidth3", "linewidth4", "linewidth5"})
        QTest::newRow(name) << QString::fromLatin1(name) << 5 << 100;
    for (const char *name : {"rvalue", "gvalue", "bvalue", "rvalue2", "gvalue2", "bvalue2",
                             "msrvalue", "msgvalue", "msbvalue"})
        QTest::newRow(name) << QString::fromLatin1(name) << 0 << 255;
}

// Checks the limits, the step and the starting value, which the table of controls does not cover
// except for the text shown.
void tst_Pages::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    Wizard wizard;
    TForm1 &form = wizard.form;
    auto *box = qobject_cast<SpinEdit *>(control(form, name));
    // The cast gives nullptr both for an unknown name and for a control of another kind, so this
    // one check covers both.
    QVERIFY(box);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->step(), 5);
    // The maximum tells the two groups apart: a box that ends at 100 is a line width and starts at
    // 50, while a box that ends at 255 is a colour value and starts at 0. Another group with a
    // maximum of 100 would need a column of its own.
    QCOMPARE(box->value(), maximum == 100 ? 50 : 0);
    VERIFY_DIALOGS(wizard.dialogs);
}

// The table of controls holds pixel sizes only. These rows add family and style for samples: the
// logo's parts, "title" for the usual page font, and the controls with smaller type.
void tst_Pages::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::newRow("large W") << "Label8"
                             << "Liberation Sans" << 33 << true << false << false;
    QTest::newRow("logo HTML") << "Label6"
                               << "Liberation Serif" << 41 << true << false << false;
    QTest::newRow("logo Vantrel") << "Label7"
                                  << "Liberation Sans" << 32 << true << true << true;
    QTest::newRow("page font") << "title"
                               << "Liberation Sans" << 15 << false << false << false;
    QTest::newRow("same button") << "wantsame1"
                                 << "Liberation Sans" << 12 << false << false << false;
    QTest::newRow("end page") << "Label25"
                              << "Liberation Sans" << 13 << false << false << false;
    QTest::newRow("end page last") << "Label26"
                                   << "Liberation Sans" << 15 << false << false << false;
}

// Reads the font that applies to the control, whether it was set there or inherited from a parent.
void tst_Pages::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    Wizard wizard;
    TForm1 &form = wizard.form;
    QWidget *w = control(form, name);
    QVERIFY(w);
    const QFont font = w->font();
    // family() returns the name that was asked for, not the font the system found for it, so this
    // line does not depend on which fonts are installed.
    QCOMPARE(font.family(), family);
    // pixelSize() returns -1 for a font that was set in points, so the window has to set its fonts
    // in pixels for this to hold.
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
    VERIFY_DIALOGS(wizard.dialogs);
}

// Covers the form's values that are no controls and so appear in no row of the table, together
// with the list of links.
void tst_Pages::valueHoldersAndLinksStartEmpty()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    // Each custom colour value is empty until its row is first shown.
    QVERIFY(form.color1.isEmpty());
    QVERIFY(form.colortext.isEmpty());
    QVERIFY(form.mscolor.isEmpty());
    QVERIFY(form.htmlfilename.isEmpty());
    QCOMPARE(form.Memo1.count(), 0);
    QCOMPARE(form.ListBox1->count(), 0);
    // The form has ten slots for links. The literal is unsigned to match the type that size()
    // returns.
    QCOMPARE(form.linktitles.size(), 10u);
    // A link's title and its URL share one slot number, so a single index walks both lists.
    for (std::size_t slot = 0; slot < form.linktitles.size(); ++slot) {
        QVERIFY(form.linktitles.at(slot).isEmpty());
        QVERIFY(form.linkurls.at(slot).isEmpty());
    }
    VERIFY_DIALOGS(wizard.dialogs);
}

// Measures the rows of "ListBox1" after the panel around it has been unhidden and the window has
// been given its size and shown.
void tst_Pages::listBoxRows()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    showEverything(form);
    form.resize(483, 354);
    form.show();
    form.ListBox1->addItem(QStringLiteral("First"));
    form.ListBox1->addItem(QStringLiteral("Second"));
    // "First" and "Second" would stand in the same order if the list sorted itself, so the
    // positions below could not tell. The setting is asked for directly instead.
    QVERIFY(!form.ListBox1->isSortingEnabled());
    const QRect first = form.ListBox1->visualItemRect(form.ListBox1->item(0));
    const QRect second = form.ListBox1->visualItemRect(form.ListBox1->item(1));
    QCOMPARE(first.height(), 17);
    // The distance between the two tops equals the height of one row, so the rows follow each
    // other without a gap: if the first starts at 0, the second starts at 17.
    QCOMPARE(second.top() - first.top(), 17);
    VERIFY_DIALOGS(wizard.dialogs);
}

// Each row gives what a dialog holds before its first use. The extension is written without its
// dot.
void tst_Pages::fileDialogs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    // The filter is a chain of pairs split by "|", first the words shown and then the patterns,
    // with ";" between patterns. Both picture dialogs use the same one.
    const QString pictures =
        QStringLiteral("All Images|*.gif;*.jpg|GIF Images|*.gif|JPG Images|*.jpg|All files|*.*");
    QTest::newRow("locatepic") << "locatepic" << false << "Locate Picture" << pictures << "gif";
    QTest::newRow("locatebgimage")
        << "locatebgimage" << false << "Locate Background Image" << pictures << "gif";
    QTest::newRow("locatetext") << "locatetext" << false << "Load Text From File"
                                << "Text files|*.txt|All files|*.*"
                                << "txt";
    QTest::newRow("htmlsave") << "htmlsave" << true << "Save HTML As"
                              << "HTML files|*.htm|All files|*.*"
                              << "htm";
}

// Compares a dialog's settings without opening it.
void tst_Pages::fileDialogs()
{
    QFETCH(QString, name);
    QFETCH(bool, save);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    Wizard wizard;
    TForm1 &form = wizard.form;
    // Links the name in a row to the member of the form. The pointers stay valid as long as
    // `wizard` does, which is to the end of the test.
    const QHash<QString, const FileDialog *> dialogs = {{"locatepic", &form.locatepic},
                                                        {"locatebgimage", &form.locatebgimage},
                                                        {"locatetext", &form.locatetext},
                                                        {"htmlsave", &form.htmlsave}};
    // value() gives a null pointer for a name that is not in the hash, so a new row in the data
    // also needs an entry above.
    const FileDialog &dialog = *dialogs.value(name);
    QCOMPARE(dialog.kind(), save ? FileDialog::Kind::Save : FileDialog::Kind::Open);
    QCOMPARE(dialog.title(), title);
    QCOMPARE(dialog.filter(), filter);
    QCOMPARE(dialog.defaultExtension(), extension);
    QVERIFY(dialog.fileName().isEmpty());
    VERIFY_DIALOGS(wizard.dialogs);
}

// The start colour agrees with the red, green and blue boxes, which spinBoxes() expects to start
// at 0.
void tst_Pages::colourChooserStartsBlack()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    QCOMPARE(form.ColorDialog1.color(), QColor(Qt::black));
    VERIFY_DIALOGS(wizard.dialogs);
}

// Since these buttons take no focus, tabChain() leaves them out and they are missing from the
// orders in tabOrder_data(). They carry an icon and no text.
void tst_Pages::colourButtonsNeverTakeFocus()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    for (QToolButton *button : {form.SpeedButton1, form.SpeedButton2, form.MSSpeedButton}) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->size(), QSize(25, 25));
        QVERIFY(!button->icon().isNull());
        QVERIFY(button->text().isEmpty());
    }
    VERIFY_DIALOGS(wizard.dialogs);
}

// Each row lists all controls of the page that can take the focus, hidden ones and radio buttons
// not chosen included. The order is not always the one seen on the page: on "Netscape2",
// "linewidth2" comes after "wantline3".
void tst_Pages::tabOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("HTML type") << Pages::HtmlType << QStringList{"netscape", "microsoft"};
    QTest::newRow("Microsoft") << Pages::Microsoft
                               << QStringList{"mstitle", "mswantheadline", "msheadline", "msfont"};
    QTest::newRow("1 micro") << Pages::Microsoft1
                             << QStringList{"wantmarquee", "marqueetext", "marqueeleft",
                                            "marqueeright", "marqueealternate"};
    QTest::newRow("2micro") << Pages::Microsoft2
                            << QStringList{"msstdbgcolor", "mscustombgcolor", "msrvalue",
                                           "msgvalue",     "msbvalue",        "wantnomargins"};
    QTest::newRow("lastMicrosoft")
        << Pages::LastMicrosoft << QStringList{"wantmsparagraph", "msparagraph"};
    QTest::newRow("Netscape") << Pages::Netscape
                              << QStringList{"title",     "wantheadline",     "headline",
                                             "wantsame1", "headlinecentered", "wantline1",
                                             "linewidth1"};
    QTest::newRow("Netscape2") << Pages::Netscape2
                               << QStringList{"wantsubheadline", "subheadline", "wantline2",
                                              "wantpicture",     "piclocation", "picdescription",
                                              "wantpiccentered", "wantline3",   "linewidth2",
                                              "linewidth3"};
    // The colour boxes are reached as green, red, blue, and the first radio button comes after the
    // second. The order is checked as it stands here, so a rearrangement by position on the page
    // fails this row.
    QTest::newRow("Netscape3") << Pages::Netscape3
                               << QStringList{"gvalue",        "rvalue",        "bvalue",
                                              "RGBbgcolor",    "stdbgcolor",    "bgimage",
                                              "imagelocation", "wanttextcolor", "gvalue2",
                                              "rvalue2",       "bvalue2"};
    QTest::newRow("Netscape4") << Pages::Netscape4
                               << QStringList{"wantparagraph", "paragraph", "loadparagraph",
                                              "wantline4", "linewidth4"};
    QTest::newRow("lastNetscape") << Pages::LastNetscape
                                  << QStringList{"wantlinks", "linktitletext", "linkurltext",
                                                 "addbutton", "ListBox1",      "linewidth5",
                                                 "wantline5"};
    QTest::newRow("done") << Pages::Done
                          << QStringList{"wantemail", "email", "wantphones", "previewbutton"};
    // "filelocation" is in the chain because it can take the focus in some way, though it is no
    // stop for the Tab key. The row "end" of tabKeyOnShownPage_data() leaves it out.
    QTest::newRow("end") << Pages::End
                         << QStringList{"filelocation", "viewbutton", "publishbutton"};
}

// Reads the order from the focus chain itself, so the window need not be shown or active.
void tst_Pages::tabOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    Wizard wizard;
    TForm1 &form = wizard.form;
    // The walk starts at the control expected first. As the chain is a ring, a wrong first control
    // is noticed too: were "microsoft" really before "netscape", the button row would follow
    // "netscape" at once and "microsoft" would come last.
    QWidget *first = control(form, order.first());
    QVERIFY(first);
    // After the page's last control the Tab key goes on to the button row.
    const QStringList expected = order + QStringList{"BackButton", "NextButton", "closebutton"};
    // The caption leads to the page's index and that to its widget, which tabChain() needs to tell
    // this page's controls from those of other pages in the same ring.
    QCOMPARE(tabChain(form, form.Notebook1->widget(form.Notebook1->indexOfCaption(page)), first),
             expected);
    VERIFY_DIALOGS(wizard.dialogs);
}

// The stops are those met with all the page's controls shown and the options in their starting
// state, so each list is the order of tabOrder_data() less what the key passes by.
void tst_Pages::tabKeyOnShownPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("stops");
    // Of a radio group only the chosen button is a stop.
    QTest::newRow("HTML type") << Pages::HtmlType << QStringList{"netscape"};
    // Five controls of tabOrder_data() become three stops: "marqueeleft" starts chosen, so
    // "marqueeright" and "marqueealternate" are passed by.
    QTest::newRow("1 micro") << Pages::Microsoft1
                             << QStringList{"wantmarquee", "marqueetext", "marqueeleft"};
    QTest::newRow("2micro") << Pages::Microsoft2
                            << QStringList{"msstdbgcolor", "msrvalue", "msgvalue", "msbvalue",
                                           "wantnomargins"};
    // Here "stdbgcolor" is the chosen button of its group, so "RGBbgcolor" and "bgimage" drop out.
    QTest::newRow("Netscape3") << Pages::Netscape3
                               << QStringList{"gvalue",     "rvalue",        "bvalue",
                                              "stdbgcolor", "imagelocation", "wanttextcolor",
                                              "gvalue2",    "rvalue2",       "bvalue2"};
    QTest::newRow("lastNetscape") << Pages::LastNetscape
                                  << QStringList{"wantlinks", "linktitletext", "linkurltext",
                                                 "addbutton", "ListBox1",      "linewidth5",
                                                 "wantline5"};
    // The path can be selected with the mouse, but the Tab key passes it by.
    QTest::newRow("end") << Pages::End << QStringList{"viewbutton", "publishbutton"};
}

// Presses the real key in a shown window, where tabOrder() reads the chain only. This catches what
// the chain cannot tell, such as hidden controls, radio groups and focus policies.
void tst_Pages::tabKeyOnShownPage()
{
    QFETCH(QString, page);
    QFETCH(QStringList, stops);
    Wizard wizard;
    TForm1 &form = wizard.form;
    showEverything(form);
    // The expected list always includes the Back button, and showEverything() does not reach it.
    // Hidden, it would be passed over by the key.
    form.BackButton->show();
    form.Notebook1->setActivePage(page);
    form.show();
    // Without an active window the application has no focus widget, and the loop below would fail
    // at its first check.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    control(form, stops.first())->setFocus(Qt::TabFocusReason);

    QStringList visited;
    // One press for each stop and one for each of the three window buttons. For "HTML type" that
    // makes 1 + 3 = 4 presses: the first three lead from "netscape" to "closebutton" and the
    // fourth leads back to "netscape".
    for (int i = 0; i < stops.size() + 3; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // The name is noted before the key is pressed, so the first stop is in the list and the
        // control reached by the last press is not. That one is checked after the loop.
        visited.append(focused->objectName());
        // The key goes to the control that has the focus. One that kept the Tab key for itself
        // would be noted twice in a row and fail the comparison.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    const QStringList expected = stops + QStringList{"BackButton", "NextButton", "closebutton"};
    QCOMPARE(visited, expected);
    // And round again to the page's first stop.
    QCOMPARE(QApplication::focusWidget()->objectName(), stops.first());
    VERIFY_DIALOGS(wizard.dialogs);
}

// The pages run from 0 to 12, the thirteen that pageCaptions() counts. newRow() copies its name,
// so a temporary string will do.
void tst_Pages::layout_data()
{
    QTest::addColumn<int>("page");
    for (int i = 0; i < 13; ++i)
        QTest::newRow(qPrintable(QStringLiteral("page %1").arg(i))) << i;
}

void tst_Pages::layout()
{
    // With every control of the page shown, each stands inside its page or panel, none covers
    // another, and every caption fits its control.
    QFETCH(int, page);
    Wizard wizard;
    TForm1 &form = wizard.form;
    // Without this, the controls that start hidden would be measured in a state the user does not
    // see, and options that show several controls at once are where overlaps are likely.
    showEverything(form);
    // The colour warning as it reads beside both colour panels.
    form.contrastwarning->setCaption(
        Contrast::warning(QStringLiteral("FFFF00"), QStringLiteral("FFFFFF")));
    // Both warning labels start with an empty caption, which would fit any label. With the same
    // text in each, both have to have room for it on their own page.
    form.mscontrastwarning->setCaption(form.contrastwarning->caption());
    QWidget *pageWidget = form.Notebook1->widget(page);
    // The size is fixed here because the area of a page is taken from these numbers below.
    QCOMPARE(form.Notebook1->size(), QSize(297, 281));

    // The page itself and each panel on it form a group of controls that is checked on its own:
    // for page 8 these are the page, "RGBPanel" and "Panel3".
    QList<QWidget *> parents = {pageWidget};
    for (QWidget *w : placedControls(pageWidget)) {
        if (w->objectName().contains(QLatin1String("Panel")))
            parents.append(w);
    }
    for (QWidget *parent : parents) {
        const QList<QWidget *> controls = placedControls(parent);
        // A page that is not current may not have been given its final size yet, so its area is
        // written out with the notebook's size. A panel is asked for its own rectangle.
        const QRect area = parent == pageWidget ? QRect(0, 0, 297, 281) : parent->rect();
        for (QWidget *w : controls) {
            const QString name = w->objectName();
            // geometry() is measured from the parent's corner, and so is `area`, which starts at
            // 0, 0. The two can be compared directly.
            QVERIFY2(area.contains(w->geometry()), qPrintable(name + " leaves its parent"));
            // Only controls with the same parent are compared, as their positions have the same
            // origin. Rectangles that merely touch do not intersect: one that ends at pixel 99 may
            // have a neighbour that starts at 100.
            for (QWidget *other : controls) {
                if (other != w && w->geometry().intersects(other->geometry()))
                    QFAIL(qPrintable(name + " covers " + other->objectName()));
            }
            auto *label = qobject_cast<QLabel *>(w);
            if (label && label->wordWrap()) {
                // A label that wraps its words has a fixed width and grows downwards, so the test
                // asks how high the text becomes at that width.
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name + " is cut"));
            } else if (label || qobject_cast<QAbstractButton *>(w)) {
                // A caption on one line needs the size that Qt would give the control by itself.
                // Edit fields and lists are left out, since their contents can scroll.
                const QSize needed = w->sizeHint();
                QVERIFY2(needed.width() <= w->width() && needed.height() <= w->height(),
                         qPrintable(QStringLiteral("%1 needs %2x%3")
                                        .arg(name)
                                        .arg(needed.width())
                                        .arg(needed.height())));
            }
        }
    }
    VERIFY_DIALOGS(wizard.dialogs);
}

// The rows are page numbers: 2 to 5 are the pages from "Microsoft" to "lastMicrosoft", and 11 is
// "done".
void tst_Pages::accessLettersAreUnique_data()
{
    QTest::addColumn<int>("page");
    for (int i : {2, 3, 4, 5, 11})
        QTest::newRow(qPrintable(QStringLiteral("page %1").arg(i))) << i;
}

// Qt does not press a button when two visible ones share a letter, it only moves between them. A
// letter on a page must therefore differ from those of the window's buttons as well.
void tst_Pages::accessLettersAreUnique()
{
    // With all the page's controls shown, no two buttons of the window answer the same letter.
    QFETCH(int, page);
    Wizard wizard;
    TForm1 &form = wizard.form;
    showEverything(form);
    form.Notebook1->setPageIndex(page);
    // The text is set by hand since the page is reached without the button. "&Next" and "Fi&nish"
    // both answer to Alt+N, so the one text serves for the page "done" too.
    form.NextButton->setText(QStringLiteral("&Next"));
    QList<QAbstractButton *> buttons = {form.BackButton, form.NextButton, form.closebutton};
    // The search takes in buttons inside panels as well as those placed directly on the page.
    buttons += form.Notebook1->widget(page)->findChildren<QAbstractButton *>();
    QHash<QString, QString> owners;
    int letters = 0;
    for (QAbstractButton *button : buttons) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            continue;
        ++letters;
        const QString letter = key.toString();
        // `owners` keeps the first button seen for each letter, so the message can name both
        // buttons in a clash.
        QVERIFY2(!owners.contains(letter), qPrintable(letter + " of " + button->objectName() +
                                                      " is " + owners.value(letter) + "'s"));
        owners.insert(letter, button->objectName());
    }
    // The three window buttons can give three letters at most, so a fourth proves that at least
    // one came from the page. Otherwise the test could pass without checking any option.
    QVERIFY(letters > 3);
    VERIFY_DIALOGS(wizard.dialogs);
}

// The last column names a control that the option shows or hides. It is empty for "wantnomargins"
// and "wantphones", where the test checks the tick alone.
void tst_Pages::accessLetterTicksOption_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("governed");
    // This option starts ticked, unlike the others here, so its letter takes the tick away and
    // "msheadline" has to disappear.
    QTest::newRow("headline") << Pages::Microsoft << "mswantheadline" << int(Qt::Key_H)
                              << "msheadline";
    QTest::newRow("scrolling text")
        << Pages::Microsoft1 << "wantmarquee" << int(Qt::Key_S) << "marqueetext";
    QTest::newRow("margins") << Pages::Microsoft2 << "wantnomargins" << int(Qt::Key_E) << "";
    QTest::newRow("paragraph") << Pages::LastMicrosoft << "wantmsparagraph" << int(Qt::Key_P)
                               << "msparagraph";
    QTest::newRow("phones") << Pages::Done << "wantphones" << int(Qt::Key_P) << "";
}

// Presses Alt and the letter in the shown window and checks that the option changes together with
// the control that depends on it.
void tst_Pages::accessLetterTicksOption()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, governed);
    Wizard wizard;
    TForm1 &form = wizard.form;
    // The Back and Next buttons are put in place as they are in use, so that their letters compete
    // with the option's letter.
    form.BackButton->show();
    form.NextButton->setText(QStringLiteral("&Next"));
    form.Notebook1->setActivePage(page);
    form.show();
    // Qt handles access letters only in the active window, so the key must not be sent before
    // that.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *box = qobject_cast<CheckBox *>(control(form, name));
    QVERIFY(box);
    // The state is noted first and the test expects its opposite, so one test serves options that
    // start ticked and options that do not.
    const bool before = box->ticked();
    // The key goes to the window and not to the box, so it is Qt's handling of access letters that
    // has to find the box.
    QTest::keyClick(&form, Qt::Key(key), Qt::AltModifier);
    // A button answers its access letter with an animated click, which takes effect a moment after
    // the key press. The macro keeps checking while events are handled.
    QTRY_COMPARE(box->ticked(), !before);
    // The control follows the new tick: "wantmarquee" starts unticked, so `before` is false and
    // "marqueetext" has to be visible afterwards.
    if (!governed.isEmpty())
        QCOMPARE(control(form, governed)->isVisibleTo(&form), !before);
    // Shows that the letter did not also press Next or Back, which would have turned the page.
    QCOMPARE(form.Notebook1->activePage(), page);
    VERIFY_DIALOGS(wizard.dialogs);
}

// Checks the choices with their order, since "Arial" is the starting font through its index 0. The
// box takes no typed text, so the page's font is one of these six.
void tst_Pages::fontChoices()
{
    Wizard wizard;
    TForm1 &form = wizard.form;
    QStringList choices;
    for (int k = 0; k < form.msfont->count(); ++k)
        choices.append(form.msfont->itemText(k));
    // The parentheses keep the commas inside the braces from splitting the list into several
    // arguments of the macro.
    QCOMPARE(choices, (QStringList{"Arial", "Times New Roman", "Courier New", "Verdana", "Georgia",
                                   "Comic Sans MS"}));
    QCOMPARE(form.msfont->currentIndex(), 0);
    QVERIFY(!form.msfont->isEditable());
    VERIFY_DIALOGS(wizard.dialogs);
}

void tst_Pages::longPathShowsWhole_data()
{
    QTest::addColumn<QString>("path");
    // The longest path a document may have, once with separators and once as one long name.
    QTest::newRow("separators") << QStringLiteral("/home/someone/Documents/web pages/a very "
                                                  "long folder name/my-home-page.htm");
    // A slash, 74 letters and the four characters of ".htm" make 79, the limit that the test
    // checks. The run of letters offers no space or separator at which a line could break.
    QTest::newRow("one long name")
        << QStringLiteral("/") + QString(74, QLatin1Char('W')) + QStringLiteral(".htm");
}

namespace {
// Counts the dark pixels as a measure of how much text was drawn. It expects dark text on a light
// ground: a grey value of 127 counts, 128 does not, so the pale edges of smoothed letters are left
// out.
int inkedPixels(const QImage &image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 128;
    }
    return inked;
}
} // namespace

void tst_Pages::longPathShowsWhole()
{
    // The closing page's path breaks into lines within its label, also inside a name too long
    // for a line, so none of it is cut: the label shows as much ink as the path on one line.
    QFETCH(QString, path);
    // Guards the data: a row with a longer path would ask more of the label than it has to hold.
    QVERIFY(path.size() <= 79);
    Wizard wizard;
    TForm1 &form = wizard.form;
    form.filelocation->setCaption(path);
    // grab() draws the label into a picture even though the window is not shown.
    const int shown = inkedPixels(form.filelocation->grab().toImage());

    // The measure to compare with: a plain label that shows the path on a single line.
    QLabel oneLine(path);
    // Ink depends on the typeface and size, so the plain label has to use the font of the real
    // one.
    oneLine.setFont(form.filelocation->font());
    // At the size of its hint the label has room for the whole line, so nothing is missing from
    // the count.
    oneLine.resize(oneLine.sizeHint());
    const int whole = inkedPixels(oneLine.grab().toImage());
    // Without ink in either picture the comparison below would read 0 <= 0 and pass, so an empty
    // drawing is ruled out first.
    QVERIFY(whole > 0);
    // The counts may differ by a tenth, as letters can fall on other pixel positions once the path
    // is broken into lines. With 1250 pixels in `whole`, the difference may be up to 125; a line
    // cut off from the label loses more than that.
    QVERIFY2(qAbs(shown - whole) <= whole / 10,
             qPrintable(QStringLiteral("%1 of %2 inked pixels shown").arg(shown).arg(whole)));
    VERIFY_DIALOGS(wizard.dialogs);
}

// Widgets need a QApplication, which this macro creates before it runs the test slots of the
// class.
QTEST_MAIN(tst_Pages)
#include "Wizard.h"
#include "tst_pages.moc"
