// SPDX-License-Identifier: MIT

#include "CurrentTemporaryDirectory.h"
#include "Lines.h"
#include "MicrosoftPageWriter.h"
#include "NetscapePageWriter.h"
#include "TestFiles.h"
#include "Wizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The option boxes, the picture and background choices, the colour buttons and the loading of
// the paragraph, driven as the user drives them: by clicks that run through the dispatcher.
class tst_Options : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by name and runs them around every data row, not once per
    // test function, so each row starts with a fresh directory.
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name and calls it once,
    // before init has run for the first row. The tables therefore can't use m_dir; expected paths
    // are built inside the tests.
    void optionSequences_data();
    void optionSequences();
    void untickAndTickKeepsText_data();
    void untickAndTickKeepsText();
    void focusLandsOnFirstControl_data();
    void focusLandsOnFirstControl();

    void pictureDialogRunsOnlyForEmptyPath();
    void pictureCancelUnticksAndEmpties_data();
    void pictureCancelUnticksAndEmpties();

    void backgroundImageDialogEachTimeSelected();
    void backgroundImageCancelSelectsStandard_data();
    void backgroundImageCancelSelectsStandard();
    void standardBackgroundHidesTheOthers();

    void colourButtonsWriteColourValue_data();
    void colourButtonsWriteColourValue();
    void colourChooserOpensOnLastColour();
    void typedNumberUpdatesColourValue_data();
    void typedNumberUpdatesColourValue();
    void untickedTextColourKeepsValue();
    void microsoftColourPanel_data();
    void microsoftColourPanel();

    void headlineSameAsTitle_data();
    void headlineSameAsTitle();

    void loadParagraph_data();
    void loadParagraph();
    void loadRefusesLargeFileAndKeepsName();
    void loadUnopenableFile();
    void loadCancelChangesNothing();

private:
    // Holds a directory from init until cleanup of the same row. Tests write files under relative
    // names such as "Holiday.GIF" and expect the controls to show the path that m_dir->filePath
    // gives for them.
    std::unique_ptr<CurrentTemporaryDirectory> m_dir;
};

namespace {

// The three titles tell the dialog expectations which file dialog is meant, so a click that opens
// the picture dialog can't pass for one that opens the image dialog.
const QString pictureTitle = QStringLiteral("Locate Picture");
const QString imageTitle = QStringLiteral("Locate Background Image");
const QString textTitle = QStringLiteral("Load Text From File");

// Lets a table name a box without saying whether it has one line or several. The control must be
// one of the two types, since the second cast is used without a test.
QString text(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    return qobject_cast<QPlainTextEdit *>(control)->toPlainText();
}

// The body tag of the page each style would write now: where the colour controls reach it.
QString bodyTag(const TForm1 &form)
{
    // Assembles the whole page from the form's present state and picks the tag by its position. If
    // the page writer puts more or fewer lines before the body, the index here and in
    // microsoftBodyTag has to follow.
    Lines page;
    // Both copies refused.
    NetscapePageWriter::assemble(form.pageContent(), ImageAnswers{false, false}, page);
    return page.line(3);
}

// The counterpart for the other style. It reads a separate content object and takes no image
// answers, so a test can assemble both pages from one form and see that a colour reached just one
// of them.
QString microsoftBodyTag(const TForm1 &form)
{
    Lines page;
    MicrosoftPageWriter::assemble(form.microsoftPageContent(), page);
    return page.line(3);
}

// Replaces the whole content directly, without key presses. As in text(), the control must be a
// line edit or a plain text edit.
void setText(QWidget *control, const QString &value)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setText(value);
    else
        qobject_cast<QPlainTextEdit *>(control)->setPlainText(value);
}

} // namespace

// A failed check here makes Qt Test skip the body of the row, so no test works with a directory
// that could not be made.
void tst_Options::init()
{
    // cleanup has emptied the pointer by now, so the previous directory is gone before this one is
    // built. Assigning over a live one would build the new directory first and destroy the old one
    // after it.
    m_dir = std::make_unique<CurrentTemporaryDirectory>();
    QVERIFY(m_dir->isValid());
}

// Qt Test calls this after a failed row too, so one failure doesn't leave its directory to the
// next row.
void tst_Options::cleanup()
{
    // Comes before the check because QVERIFY returns on failure, and the directory has to go in
    // that case as well.
    m_dir.reset();
    // Each test keeps its Wizard as a local variable, so its form is destroyed by now. A window or
    // dialog still alive is reported against the row that left it behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Options::optionSequences_data()
{
    // A row names the page to start on, the controls to click in order, and the state expected
    // after the last click: controls shown, controls hidden, buttons checked and buttons
    // unchecked. A control left out of all four lists is not examined. Names and types must match
    // the QFETCH lines in optionSequences.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");

    // The groups are the controls an option brings up together, and the rows are the width boxes
    // with their labels. They are kept apart because a row needs two ticks to show: the option's
    // and that of its own line box, which is itself a member of the group.
    const QStringList group1{"headline", "headlinecentered", "wantsame1", "wantline1"};
    const QStringList row1{"Label27", "linewidth1", "Label28"};
    const QStringList row2{"Label29", "linewidth2", "Label30"};
    const QStringList group3{"piclocation", "Label41", "picdescription", "wantpiccentered",
                             "wantline3"};
    const QStringList row3{"Label31", "linewidth3", "Label32"};
    const QStringList group4{"paragraph", "loadparagraph", "wantline4"};
    const QStringList row4{"Label35", "linewidth4", "Label36"};
    const QStringList panel2{"Panel2", "linktitletext", "linkurltext", "addbutton", "ListBox1"};
    const QStringList row5{"Label34", "linewidth5", "Label33"};

    // The text box and the three directions of the scrolling text, which appear and disappear with
    // wantmarquee.
    const QStringList marquee{"marqueetext", "marqueeleft", "marqueeright", "marqueealternate"};
    // This option starts ticked, so one click unticks it and a second brings the headline box
    // back.
    QTest::newRow("Microsoft headline unticked")
        << Pages::Microsoft << QStringList{"mswantheadline"} << QStringList{"mstitle", "msfont"}
        << QStringList{"msheadline"} << QStringList{} << QStringList{"mswantheadline"};
    QTest::newRow("Microsoft headline ticked again")
        << Pages::Microsoft << QStringList{"mswantheadline", "mswantheadline"}
        << QStringList{"msheadline"} << QStringList{} << QStringList{"mswantheadline"}
        << QStringList{};
    // Left is the direction already selected when the option is ticked for the first time, without
    // a click on it.
    QTest::newRow("scrolling text ticked")
        << Pages::Microsoft1 << QStringList{"wantmarquee"} << marquee << QStringList{}
        << QStringList{"wantmarquee", "marqueeleft"} << QStringList{"marqueeright"};
    // The clicks tick the option, choose a direction and untick the option. The direction button
    // is hidden by then but must still be checked, because hiding is not allowed to reset it.
    QTest::newRow("scrolling text unticked keeps its direction")
        << Pages::Microsoft1 << QStringList{"wantmarquee", "marqueealternate", "wantmarquee"}
        << QStringList{"wantmarquee"} << marquee << QStringList{"marqueealternate"}
        << QStringList{"wantmarquee", "marqueeleft"};
    // Four clicks: tick, choose right, untick, tick. The choice has to survive the round trip and
    // not fall back to left.
    QTest::newRow("scrolling text ticked again")
        << Pages::Microsoft1
        << QStringList{"wantmarquee", "marqueeright", "wantmarquee", "wantmarquee"} << marquee
        << QStringList{} << QStringList{"marqueeright"} << QStringList{"marqueeleft"};
    // Choosing the custom colour brings up the panel with its three number boxes and chooser
    // button, and unchecks the standard choice without a click on it.
    QTest::newRow("Microsoft custom background")
        << Pages::Microsoft2 << QStringList{"mscustombgcolor"}
        << QStringList{"MSRGBPanel", "msrvalue", "msgvalue", "msbvalue", "MSSpeedButton"}
        << QStringList{} << QStringList{"mscustombgcolor"} << QStringList{"msstdbgcolor"};
    QTest::newRow("Microsoft custom then standard background")
        << Pages::Microsoft2 << QStringList{"mscustombgcolor", "msstdbgcolor"}
        << QStringList{"wantnomargins"} << QStringList{"MSRGBPanel"} << QStringList{"msstdbgcolor"}
        << QStringList{"mscustombgcolor"};
    // The margins option sits on the same page as the colours but must leave the colour panel
    // alone.
    QTest::newRow("margins ticked")
        << Pages::Microsoft2 << QStringList{"wantnomargins"} << QStringList{"msstdbgcolor"}
        << QStringList{"MSRGBPanel"} << QStringList{"wantnomargins"} << QStringList{};
    QTest::newRow("Microsoft paragraph ticked")
        << Pages::LastMicrosoft << QStringList{"wantmsparagraph"} << QStringList{"msparagraph"}
        << QStringList{} << QStringList{"wantmsparagraph"} << QStringList{};
    QTest::newRow("Microsoft paragraph unticked")
        << Pages::LastMicrosoft << QStringList{"wantmsparagraph", "wantmsparagraph"}
        << QStringList{"Label17"} << QStringList{"msparagraph"} << QStringList{}
        << QStringList{"wantmsparagraph"};

    // wantline1 is hidden with its group yet stays checked: unticking the headline hides the line
    // option and doesn't change it.
    QTest::newRow("headline unticked")
        << Pages::Netscape << QStringList{"wantheadline"} << QStringList{"title"} << group1 + row1
        << QStringList{"wantline1"} << QStringList{"wantheadline"};
    QTest::newRow("headline ticked again")
        << Pages::Netscape << QStringList{"wantheadline", "wantheadline"} << group1 + row1
        << QStringList{} << QStringList{"wantheadline", "wantline1", "headlinecentered"}
        << QStringList{};
    // The line box hides its own row and nothing else; the rest of the headline group, the line
    // box included, stays on the page.
    QTest::newRow("line 1 unticked") << Pages::Netscape << QStringList{"wantline1"} << group1
                                     << row1 << QStringList{} << QStringList{"wantline1"};
    QTest::newRow("line 1 ticked again")
        << Pages::Netscape << QStringList{"wantline1", "wantline1"} << group1 + row1
        << QStringList{} << QStringList{"wantline1"} << QStringList{};
    // Unticks the line, then the headline, then ticks the headline again. Bringing the group back
    // must look at the line box's own state: row1 stays hidden because wantline1 is still
    // unticked. Showing everything in the group would fail here.
    QTest::newRow("line 1 unticked, headline again")
        << Pages::Netscape << QStringList{"wantline1", "wantheadline", "wantheadline"} << group1
        << row1 << QStringList{"wantheadline"} << QStringList{"wantline1"};

    // The sub-headline starts unticked and its line box starts ticked, so one click brings up both
    // the group and the width row. The picture controls on the same page must not appear with it.
    QTest::newRow("sub-headline ticked")
        << Pages::Netscape2 << QStringList{"wantsubheadline"}
        << QStringList{"subheadline", "wantline2"} + row2 << group3 + row3
        << QStringList{"wantline2"} << QStringList{"wantpicture"};
    QTest::newRow("line 2 unticked")
        << Pages::Netscape2 << QStringList{"wantsubheadline", "wantline2"}
        << QStringList{"subheadline", "wantline2"} << row2 << QStringList{}
        << QStringList{"wantline2"};
    QTest::newRow("line 2 unticked, sub-headline again")
        << Pages::Netscape2
        << QStringList{"wantsubheadline", "wantline2", "wantsubheadline", "wantsubheadline"}
        << QStringList{"subheadline", "wantline2"} << row2 << QStringList{"wantsubheadline"}
        << QStringList{"wantline2"};
    QTest::newRow("sub-headline unticked")
        << Pages::Netscape2 << QStringList{"wantsubheadline", "wantsubheadline"}
        << QStringList{"wantpicture"} << QStringList{"subheadline", "wantline2"} + row2
        << QStringList{"wantline2"} << QStringList{"wantsubheadline"};

    // Text colour is a check box of its own, apart from the three background choices, so ticking
    // it brings up Panel3 and neither of the background's controls.
    QTest::newRow("text colour ticked") << Pages::Netscape3 << QStringList{"wanttextcolor"}
                                        << QStringList{"Panel3", "rvalue2", "SpeedButton2"}
                                        << QStringList{"RGBPanel", "imagelocation"}
                                        << QStringList{"wanttextcolor"} << QStringList{};
    QTest::newRow("text colour unticked")
        << Pages::Netscape3 << QStringList{"wanttextcolor", "wanttextcolor"}
        << QStringList{"wanttextcolor"} << QStringList{"Panel3"} << QStringList{}
        << QStringList{"wanttextcolor"};
    // The background choices exclude each other: checking one unchecks both others, and the
    // controls of the image choice stay hidden.
    QTest::newRow("custom background")
        << Pages::Netscape3 << QStringList{"RGBbgcolor"}
        << QStringList{"RGBPanel", "gvalue", "SpeedButton1"} << QStringList{"imagelocation"}
        << QStringList{"RGBbgcolor"} << QStringList{"stdbgcolor", "bgimage"};
    // A second click on a selected choice must leave it selected with its panel open. Code that
    // flipped the panel at each click would hide it here.
    QTest::newRow("custom background clicked twice")
        << Pages::Netscape3 << QStringList{"RGBbgcolor", "RGBbgcolor"} << QStringList{"RGBPanel"}
        << QStringList{"imagelocation"} << QStringList{"RGBbgcolor"} << QStringList{};
    // Going back to the standard background leaves neither the colour panel nor the image box on
    // the page.
    QTest::newRow("custom then standard background")
        << Pages::Netscape3 << QStringList{"RGBbgcolor", "stdbgcolor"} << QStringList{"stdbgcolor"}
        << QStringList{"RGBPanel", "imagelocation"} << QStringList{"stdbgcolor"}
        << QStringList{"RGBbgcolor"};

    QTest::newRow("paragraph ticked")
        << Pages::Netscape4 << QStringList{"wantparagraph"} << group4 + row4 << QStringList{}
        << QStringList{"wantline4"} << QStringList{};
    QTest::newRow("line 4 unticked")
        << Pages::Netscape4 << QStringList{"wantparagraph", "wantline4"} << group4 << row4
        << QStringList{} << QStringList{"wantline4"};
    // The line's tick outlives the hiding, as in the groups before it.
    QTest::newRow("paragraph unticked")
        << Pages::Netscape4 << QStringList{"wantparagraph", "wantparagraph"}
        << QStringList{"wantparagraph"} << group4 + row4 << QStringList{"wantline4"}
        << QStringList{"wantparagraph"};

    QTest::newRow("links ticked") << Pages::LastNetscape << QStringList{"wantlinks"}
                                  << panel2 + QStringList{"wantline5"} + row5 << QStringList{}
                                  << QStringList{"wantline5"} << QStringList{};
    QTest::newRow("line 5 unticked")
        << Pages::LastNetscape << QStringList{"wantlinks", "wantline5"}
        << panel2 + QStringList{"wantline5"} << row5 << QStringList{} << QStringList{"wantline5"};
    QTest::newRow("line 5 unticked, links again")
        << Pages::LastNetscape << QStringList{"wantlinks", "wantline5", "wantlinks", "wantlinks"}
        << QStringList{"Panel2", "wantline5"} << row5 << QStringList{"wantlinks"}
        << QStringList{"wantline5"};
    QTest::newRow("links unticked")
        << Pages::LastNetscape << QStringList{"wantlinks", "wantlinks"} << QStringList{"wantlinks"}
        << QStringList{"Panel2", "wantline5"} + row5 << QStringList{"wantline5"}
        << QStringList{"wantlinks"};

    // The e-mail option has a single box and no line of its own.
    QTest::newRow("e-mail ticked")
        << Pages::Done << QStringList{"wantemail"} << QStringList{"email"} << QStringList{}
        << QStringList{"wantemail"} << QStringList{};
    QTest::newRow("e-mail unticked")
        << Pages::Done << QStringList{"wantemail", "wantemail"} << QStringList{"wantemail"}
        << QStringList{"email"} << QStringList{} << QStringList{"wantemail"};
}

void tst_Options::optionSequences()
{
    QFETCH(QString, page);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);

    // The Wizard starts on the page given, and the whole list of clicks is handed over at once.
    // Only the state after the last click is checked.
    Wizard w(page);
    w.click(clicks);

    // The control's name goes into the message because the loop would otherwise report one source
    // line for all of them. The first mismatch ends the row.
    for (const QString &name : shown)
        QVERIFY2(w.shown(name), qPrintable(name + " should be shown"));
    for (const QString &name : hidden)
        QVERIFY2(!w.shown(name), qPrintable(name + " should be hidden"));
    // Check boxes and choices are both QAbstractButtons, so one cast serves them all. The on and
    // off lists may hold no other kind of control, since the result is used at once.
    for (const QString &name : on)
        QVERIFY2(qobject_cast<QAbstractButton *>(w.named(name))->isChecked(), qPrintable(name));
    for (const QString &name : off)
        QVERIFY2(!qobject_cast<QAbstractButton *>(w.named(name))->isChecked(), qPrintable(name));
    // No row clicks wantpicture, bgimage, loadparagraph or a colour button, the controls that open
    // dialogs in the other tests, so nothing is announced to w.dialogs beforehand.
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::untickAndTickKeepsText_data()
{
    // option is the check box to click and box is the text control that it shows and hides.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("box");

    QTest::newRow("Microsoft headline") << Pages::Microsoft << "mswantheadline"
                                        << "msheadline";
    QTest::newRow("scrolling text") << Pages::Microsoft1 << "wantmarquee"
                                    << "marqueetext";
    QTest::newRow("Microsoft paragraph") << Pages::LastMicrosoft << "wantmsparagraph"
                                         << "msparagraph";
    QTest::newRow("headline") << Pages::Netscape << "wantheadline"
                              << "headline";
    QTest::newRow("sub-headline") << Pages::Netscape2 << "wantsubheadline"
                                  << "subheadline";
    // A path already in the box: ticking again shows it and asks for no file.
    QTest::newRow("picture") << Pages::Netscape2 << "wantpicture"
                             << "piclocation";
    QTest::newRow("paragraph") << Pages::Netscape4 << "wantparagraph"
                               << "paragraph";
    QTest::newRow("e-mail") << Pages::Done << "wantemail"
                            << "email";
}

void tst_Options::untickAndTickKeepsText()
{
    QFETCH(QString, page);
    QFETCH(QString, option);
    QFETCH(QString, box);

    Wizard w(page);
    auto *check = qobject_cast<CheckBox *>(w.named(option));
    // Mixed case, spaces, slashes and a file extension make a changed letter or a trimmed space
    // show up. The same string also serves as the path in the picture row.
    const QString typed = QStringLiteral("/home/Ann/Typed by Ann.GIF");
    // The text goes in before any click. For the picture that order matters: its path must be
    // filled when the option is ticked, or the file dialog would open.
    setText(w.named(box), typed);
    // The two headline options start ticked and the others don't. This brings each row to the
    // ticked state, so the next click is an untick in all of them.
    if (!check->ticked())
        w.click(option);
    QVERIFY(w.shown(box));

    // Unticking may hide the box but not clear it, so the text is read while the box is hidden as
    // well as after it returns.
    w.click(option);
    QVERIFY(!w.shown(box));
    QCOMPARE(text(w.named(box)), typed);

    w.click(option);
    QVERIFY(w.shown(box));
    QCOMPARE(text(w.named(box)), typed);
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::focusLandsOnFirstControl_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("clicks");
    // Empty: the focus stays on the control clicked last.
    QTest::addColumn<QString>("focused");

    // Two clicks, because this option starts ticked and the focus moves when it is ticked, not
    // when it is unticked.
    QTest::newRow("Microsoft headline")
        << Pages::Microsoft << QStringList{"mswantheadline", "mswantheadline"} << "msheadline";
    QTest::newRow("scrolling text")
        << Pages::Microsoft1 << QStringList{"wantmarquee"} << "marqueetext";
    // Choosing a direction leaves the focus on that choice; ticking the option is what sends it to
    // the text.
    QTest::newRow("scrolling direction")
        << Pages::Microsoft1 << QStringList{"wantmarquee", "marqueeright"} << QString();
    QTest::newRow("Microsoft paragraph")
        << Pages::LastMicrosoft << QStringList{"wantmsparagraph"} << "msparagraph";
    QTest::newRow("headline") << Pages::Netscape << QStringList{"wantheadline", "wantheadline"}
                              << "headline";
    QTest::newRow("line 1") << Pages::Netscape << QStringList{"wantline1", "wantline1"}
                            << "linewidth1";
    // Unticking hides the box that would take the focus, so it stays on the check box.
    QTest::newRow("headline unticked")
        << Pages::Netscape << QStringList{"wantheadline"} << QString();
    QTest::newRow("same as title") << Pages::Netscape << QStringList{"wantsame1"} << QString();
    QTest::newRow("sub-headline") << Pages::Netscape2 << QStringList{"wantsubheadline"}
                                  << "subheadline";
    QTest::newRow("line 2") << Pages::Netscape2
                            << QStringList{"wantsubheadline", "wantline2", "wantline2"}
                            << "linewidth2";
    // Ticking the picture option leaves the focus where it is, even though a path box appears.
    QTest::newRow("picture") << Pages::Netscape2 << QStringList{"wantpicture"} << QString();
    QTest::newRow("line 3") << Pages::Netscape2
                            << QStringList{"wantpicture", "wantline3", "wantline3"} << "linewidth3";
    QTest::newRow("text colour") << Pages::Netscape3 << QStringList{"wanttextcolor"} << QString();
    QTest::newRow("paragraph") << Pages::Netscape4 << QStringList{"wantparagraph"} << "paragraph";
    QTest::newRow("line 4") << Pages::Netscape4
                            << QStringList{"wantparagraph", "wantline4", "wantline4"} << QString();
    QTest::newRow("links") << Pages::LastNetscape << QStringList{"wantlinks"} << "linktitletext";
    QTest::newRow("line 5") << Pages::LastNetscape
                            << QStringList{"wantlinks", "wantline5", "wantline5"} << QString();
    QTest::newRow("e-mail") << Pages::Done << QStringList{"wantemail"} << "email";
}

void tst_Options::focusLandsOnFirstControl()
{
    QFETCH(QString, page);
    QFETCH(QStringList, clicks);
    QFETCH(QString, focused);

    Wizard w(page);
    w.form.piclocation->setText(QStringLiteral("/home/ann/cat.gif")); // no picture dialog
    // Qt gives keyboard focus only within an active window, so the form has to be on screen and
    // active before the first click.
    w.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));

    w.click(clicks);
    const QString expected = focused.isEmpty() ? clicks.last() : focused;
    // On failure the message names the widget that has the focus, or "nothing" when the form has
    // no focus widget, whose name could not be asked for.
    QVERIFY2(w.hasFocusIn(w.named(expected)),
             qPrintable(QStringLiteral("focus on %1 instead of %2")
                            .arg(w.form.focusWidget() ? w.form.focusWidget()->objectName()
                                                      : QStringLiteral("nothing"),
                                 expected)));
    // Only the sub-headline's and the scrolling text's texts are selected, whole, when they
    // take the focus.
    QCOMPARE(w.form.subheadline->hasSelectedText(), expected == QLatin1String("subheadline"));
    // The test never fills this box, so the text compared is the one it starts with, and equality
    // shows that all of it was selected.
    if (expected == QLatin1String("subheadline"))
        QCOMPARE(w.form.subheadline->selectedText(), QStringLiteral("My sub-headline"));
    // Comparing with a condition checks both ways: selected in the scrolling text row, not
    // selected in the others.
    QCOMPARE(w.form.marqueetext->hasSelectedText(), expected == QLatin1String("marqueetext"));
    if (expected == QLatin1String("marqueetext"))
        QCOMPARE(w.form.marqueetext->selectedText(), QStringLiteral("Welcome to my Home Page!"));
    // Holds in the headline row too, where the box takes the focus without its text being
    // selected.
    QVERIFY(!w.form.headline->hasSelectedText());
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::pictureDialogRunsOnlyForEmptyPath()
{
    Wizard w(Pages::Netscape2);
    // The two names differ in the case of their extensions, so a path put into lower case on its
    // way to the box would be noticed.
    QVERIFY(TestFiles::write(QStringLiteral("Holiday.GIF"), "GIF89a"));
    QVERIFY(TestFiles::write(QStringLiteral("Other.Jpg"), "jpg"));
    const QString holiday = m_dir->filePath(QStringLiteral("Holiday.GIF"));

    // The answer has to be lined up before the click, because the dialog runs inside it.
    w.dialogs.expectFile(pictureTitle, QStringLiteral("Holiday.GIF"));
    w.click(QStringLiteral("wantpicture"));
    QCOMPARE(w.form.piclocation->text(), holiday); // the case is kept
    for (const char *name : {"piclocation", "wantpiccentered", "wantline3", "linewidth3"})
        QVERIFY2(w.shown(name), name);
    VERIFY_DIALOGS(w.dialogs);

    // The path is kept, so ticking again asks for nothing.
    w.click(QStringList{"wantpicture", "wantpicture"});
    QVERIFY(w.shown(w.form.piclocation));
    QCOMPARE(w.form.piclocation->text(), holiday);
    // The log still holds the one dialog from the first tick; the untick and the tick since then
    // added none.
    QCOMPARE(w.dialogs.log().size(), 1);

    // Emptied by hand: the dialog runs again and opens with the file chosen last.
    w.form.piclocation->clear();
    w.dialogs.expectFile(pictureTitle, QStringLiteral("Other.Jpg"));
    // The first click unticks and the second ticks with an empty path, which is what makes the
    // dialog run.
    w.click(QStringList{"wantpicture", "wantpicture"});
    QCOMPARE(w.form.piclocation->text(), m_dir->filePath(QStringLiteral("Other.Jpg")));
    // The first dialog opened with no name, the second with Holiday.GIF although its path had been
    // cleared from the box. The name offered therefore comes from the dialog's own memory and not
    // from piclocation.
    QCOMPARE(w.dialogs.offeredFileNames(), (QStringList{QString(), holiday}));
    QVERIFY(w.form.wantpicture->ticked());
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::pictureCancelUnticksAndEmpties_data()
{
    // chosenBefore gives the dialog a remembered file before the cancel; line3Ticked sets the line
    // box, which is hidden when the cancel comes.
    QTest::addColumn<bool>("chosenBefore");
    QTest::addColumn<bool>("line3Ticked");

    QTest::newRow("first time") << false << true;
    QTest::newRow("after a path was emptied") << true << true;
    QTest::newRow("line 3 unticked") << false << false;
}

void tst_Options::pictureCancelUnticksAndEmpties()
{
    QFETCH(bool, chosenBefore);
    QFETCH(bool, line3Ticked);

    Wizard w(Pages::Netscape2);
    // Chooses a file, empties the path and unticks the option. The next tick then meets an empty
    // box while the dialog still remembers Cat.gif, and the cancel must not bring that name back
    // into the box.
    if (chosenBefore) {
        w.dialogs.expectFile(pictureTitle, QStringLiteral("Cat.gif"));
        w.click(QStringLiteral("wantpicture"));
        w.form.piclocation->clear();
        w.click(QStringLiteral("wantpicture"));
    }
    // The line box starts ticked but is hidden at this point, so it is set directly and not
    // clicked.
    if (!line3Ticked)
        w.form.wantline3->setTicked(false);

    w.dialogs.expectFileCancel(pictureTitle);
    w.click(QStringLiteral("wantpicture"));

    // A cancel takes the tick back. An option left ticked without a path would show a group for a
    // picture that was never chosen.
    QVERIFY(!w.form.wantpicture->ticked());
    QVERIFY(w.form.piclocation->text().isEmpty());
    for (const char *name : {"piclocation", "Label41", "picdescription", "wantpiccentered",
                             "wantline3", "Label31", "linewidth3", "Label32"})
        QVERIFY2(!w.shown(name), name);
    QCOMPARE(w.form.wantline3->ticked(), line3Ticked);
    VERIFY_DIALOGS(w.dialogs);

    // The box works as before: the next tick asks again.
    w.dialogs.expectFile(pictureTitle, QStringLiteral("Dog.gif"));
    w.click(QStringLiteral("wantpicture"));
    QCOMPARE(w.form.piclocation->text(), m_dir->filePath(QStringLiteral("Dog.gif")));
    QCOMPARE(w.shown(w.form.linewidth3), line3Ticked);
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::backgroundImageDialogEachTimeSelected()
{
    Wizard w(Pages::Netscape3);
    const QString sky = m_dir->filePath(QStringLiteral("Sky.GIF"));

    // This choice asks for a file as soon as it is selected; unlike the picture option, it doesn't
    // depend on what the box holds.
    w.dialogs.expectFile(imageTitle, QStringLiteral("Sky.GIF"));
    w.click(QStringLiteral("bgimage"));
    QVERIFY(w.shown(w.form.imagelocation));
    QVERIFY(!w.shown(w.form.RGBPanel));
    QCOMPARE(w.form.imagelocation->text(), sky);

    // A click on the image choice already selected runs nothing.
    w.click(QStringLiteral("bgimage"));
    QCOMPARE(w.dialogs.log().size(), 1);
    QCOMPARE(w.form.imagelocation->text(), sky);

    // Leaving the image choice empties its box as well as hiding it. This differs from the text
    // boxes and the picture path, which keep their content while hidden.
    w.click(QStringLiteral("RGBbgcolor"));
    QVERIFY(!w.shown(w.form.imagelocation));
    QVERIFY(w.form.imagelocation->text().isEmpty());
    QVERIFY(w.shown(w.form.RGBPanel));

    // Selected again: the dialog runs again, on the file chosen last.
    w.dialogs.expectFile(imageTitle, QStringLiteral("Sea.Jpg"));
    w.click(QStringLiteral("bgimage"));
    QCOMPARE(w.form.imagelocation->text(), m_dir->filePath(QStringLiteral("Sea.Jpg")));
    QVERIFY(!w.shown(w.form.RGBPanel));
    // Sky.GIF is offered the second time although imagelocation had been emptied, so the dialog
    // remembers it by itself.
    QCOMPARE(w.dialogs.offeredFileNames(), (QStringList{QString(), sky}));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::backgroundImageCancelSelectsStandard_data()
{
    // The choice selected before the image choice is tried.
    QTest::addColumn<QString>("before");

    QTest::newRow("from standard") << "stdbgcolor";
    QTest::newRow("from custom colour") << "RGBbgcolor";
}

void tst_Options::backgroundImageCancelSelectsStandard()
{
    QFETCH(QString, before);

    Wizard w(Pages::Netscape3);
    w.click(before);
    // A cancel ends on the standard background whichever choice was selected before. In the second
    // row that means RGBbgcolor is not restored and its panel is gone.
    w.dialogs.expectFileCancel(imageTitle);
    w.click(QStringLiteral("bgimage"));

    QVERIFY(w.form.stdbgcolor->chosen());
    QVERIFY(!w.form.bgimage->chosen());
    QVERIFY(!w.form.RGBbgcolor->chosen());
    QVERIFY(!w.shown(w.form.imagelocation));
    QVERIFY(w.form.imagelocation->text().isEmpty());
    QVERIFY(!w.shown(w.form.RGBPanel));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::standardBackgroundHidesTheOthers()
{
    Wizard w(Pages::Netscape3);
    w.dialogs.expectFile(imageTitle, QStringLiteral("Sky.gif"));
    w.click(QStringLiteral("bgimage"));
    // The image was really chosen here, so the box has a path to lose, unlike after a cancel.
    w.click(QStringLiteral("stdbgcolor"));
    QVERIFY(!w.shown(w.form.imagelocation));
    QVERIFY(w.form.imagelocation->text().isEmpty());
    QVERIFY(!w.shown(w.form.RGBPanel));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::colourButtonsWriteColourValue_data()
{
    // textColour picks the row under test: true for the text's check box, button and number boxes,
    // false for the background's.
    QTest::addColumn<bool>("textColour");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("value");

    // Black is also the colour the chooser opens on, so choosing it changes no number, and the tag
    // must still carry the attribute.
    QTest::newRow("background black") << false << QColor(0, 0, 0) << "000000";
    // 15, 160 and 255 are 0F, A0 and FF. The leading zero checks that each part is padded to two
    // digits and written in capitals.
    QTest::newRow("background 0FA0FF") << false << QColor(15, 160, 255) << "0FA0FF";
    QTest::newRow("text FF8000") << true << QColor(255, 128, 0) << "FF8000";
    QTest::newRow("text white") << true << QColor(255, 255, 255) << "FFFFFF";
}

void tst_Options::colourButtonsWriteColourValue()
{
    QFETCH(bool, textColour);
    QFETCH(QColor, chosen);
    QFETCH(QString, value);

    Wizard w(Pages::Netscape3);
    // The option has to be selected first: it brings up the panel with the chooser button, and
    // without it the page would carry no colour.
    w.click(textColour ? QStringLiteral("wanttextcolor") : QStringLiteral("RGBbgcolor"));
    w.dialogs.expectColor(chosen);
    w.click(textColour ? QStringLiteral("SpeedButton2") : QStringLiteral("SpeedButton1"));

    // Only the row chosen reaches the page.
    QCOMPARE(bodyTag(w.form),
             QStringLiteral("<BODY %1=\"#%2\">").arg(textColour ? "TEXT" : "BGCOLOR", value));
    // The number boxes must follow the chooser. They show plain decimals, so FF8000 appears as
    // 255, 128 and 0.
    SpinEdit *red = textColour ? w.form.rvalue2 : w.form.rvalue;
    SpinEdit *green = textColour ? w.form.gvalue2 : w.form.gvalue;
    SpinEdit *blue = textColour ? w.form.bvalue2 : w.form.bvalue;
    QCOMPARE(red->text(), QString::number(chosen.red()));
    QCOMPARE(green->text(), QString::number(chosen.green()));
    QCOMPARE(blue->text(), QString::number(chosen.blue()));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::colourChooserOpensOnLastColour()
{
    Wizard w(Pages::Netscape3);
    // Both panels are opened so that the tag shows both colours, and a change to the wrong one can
    // be seen.
    w.click(QStringList{"RGBbgcolor", "wanttextcolor"});
    w.dialogs.expectColor(QColor(15, 160, 255));
    w.click(QStringLiteral("SpeedButton1"));
    w.dialogs.expectColorCancel();
    w.click(QStringLiteral("SpeedButton2"));

    // The second button belongs to the text colour, which is still black, yet the chooser opens on
    // 0FA0FF. Its starting colour is thus the last one chosen with either button, not the value of
    // the row it was opened from.
    QCOMPARE(w.dialogs.offeredColors(), (QList<QColor>{Qt::black, QColor(15, 160, 255)}));
    // The cancel changed nothing.
    QCOMPARE(bodyTag(w.form), QStringLiteral("<BODY BGCOLOR=\"#0FA0FF\" TEXT=\"#000000\">"));
    QCOMPARE(w.form.gvalue2->text(), QStringLiteral("0"));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::typedNumberUpdatesColourValue_data()
{
    QTest::addColumn<QColor>("chosenFirst"); // invalid: no colour chosen with the button
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed"); // empty: one press of the Up key
    // The page's background and text colours.
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("text");

    // 200 is C8, and the other two parts stay 00.
    QTest::newRow("red typed") << QColor() << "rvalue"
                               << "200"
                               << "C80000"
                               << "000000";
    // The chosen colour is 0FA0FF. Typing 7 replaces its middle part, A0 becomes 07, and red and
    // blue are kept.
    QTest::newRow("after a chosen colour") << QColor(15, 160, 255) << "gvalue"
                                           << "7"
                                           << "0F07FF"
                                           << "000000";
    // A number above 255 counts as 255, so the blue part is FF, while the box itself goes on
    // showing 300.
    QTest::newRow("over the range") << QColor() << "bvalue"
                                    << "300"
                                    << "0000FF"
                                    << "000000";
    // Text that is no number counts as 0: red goes from 0F to 00 and the other parts stay.
    QTest::newRow("not a number") << QColor(15, 160, 255) << "rvalue"
                                  << "-"
                                  << "00A0FF"
                                  << "000000";
    // 15 in the text's blue box gives 00000F for the text and leaves the background black.
    QTest::newRow("text blue typed") << QColor() << "bvalue2"
                                     << "15"
                                     << "000000"
                                     << "00000F";
    // One press of Up adds 5 to the green part, from 00 to 05.
    QTest::newRow("text green stepped") << QColor() << "gvalue2" << QString() << "000000"
                                        << "000500";
}

void tst_Options::typedNumberUpdatesColourValue()
{
    QFETCH(QColor, chosenFirst);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, background);
    QFETCH(QString, text);

    Wizard w(Pages::Netscape3);
    w.click(QStringList{"RGBbgcolor", "wanttextcolor"});
    // A default-built QColor is invalid, which marks the rows that start from the untouched black.
    if (chosenFirst.isValid()) {
        w.dialogs.expectColor(chosenFirst);
        w.click(QStringLiteral("SpeedButton1"));
    }
    auto *spin = qobject_cast<SpinEdit *>(w.named(box));
    QVERIFY(spin);
    if (typed.isEmpty()) {
        QTest::keyClick(spin, Qt::Key_Up);
    } else {
        // With the old number selected, the first key replaces it. Otherwise the digits would be
        // added to what the box already holds.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        // The box keeps exactly what was typed, even "300" or "-". The limit applies to the colour
        // value and doesn't rewrite the text under the user's fingers.
        QCOMPARE(spin->text(), typed);
    }

    // Both colours are compared, so a number box wired to the wrong row fails even if its own row
    // looks right.
    QCOMPARE(bodyTag(w.form),
             QStringLiteral("<BODY BGCOLOR=\"#%1\" TEXT=\"#%2\">").arg(background, text));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::untickedTextColourKeepsValue()
{
    Wizard w(Pages::Netscape3);
    w.click(QStringLiteral("wanttextcolor"));
    w.dialogs.expectColor(QColor(255, 128, 0));
    w.click(QStringLiteral("SpeedButton2"));

    // Unticking removes the attribute from the page but must not throw the colour away; the next
    // tick has to bring back FF8000 without the chooser.
    w.click(QStringLiteral("wanttextcolor"));
    QVERIFY(!w.shown(w.form.Panel3));
    QCOMPARE(bodyTag(w.form), QStringLiteral("<BODY>"));

    w.click(QStringLiteral("wanttextcolor"));
    QVERIFY(w.shown(w.form.Panel3));
    QCOMPARE(bodyTag(w.form), QStringLiteral("<BODY TEXT=\"#FF8000\">"));
    // 80 in hexadecimal is 128: the number box, too, still has the value from before the option
    // was unticked.
    QCOMPARE(w.form.gvalue2->text(), QStringLiteral("128"));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::microsoftColourPanel_data()
{
    // Each step: "custom", "standard", "chooser=RRGGBB", "cancel", "netscape=RRGGBB" (the other
    // style's chooser), "type <box> <number>" or "up <box>".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("colour");      // the page's background colour, empty for none
    QTest::addColumn<QString>("boxes");       // red, green and blue as shown
    QTest::addColumn<QString>("otherColour"); // the other style's page's

    // The custom colour starts as black and reaches the page as soon as the choice is selected,
    // before any number is touched.
    QTest::newRow("shown at start") << QStringList{"custom"} << "000000"
                                    << "0 0 0" << QString();
    QTest::newRow("chooser") << QStringList{"custom", "chooser=FF8000"} << "FF8000"
                             << "255 128 0" << QString();
    // The cancel leaves both the page's colour and the three boxes at the colour chosen before it.
    QTest::newRow("chooser cancelled")
        << QStringList{"custom", "chooser=0FA0FF", "cancel"} << "0FA0FF"
        << "15 160 255" << QString();
    QTest::newRow("red typed") << QStringList{"custom", "type msrvalue 200"} << "C80000"
                               << "200 0 0" << QString();
    // The step is 5 here as well, so blue becomes 05.
    QTest::newRow("blue stepped") << QStringList{"custom", "up msbvalue"} << "000005"
                                  << "0 0 5" << QString();
    // 10, 20 and 30 in hexadecimal are 16, 32 and 48. The standard choice drops the colour from
    // the page while the boxes keep these numbers.
    QTest::newRow("standard writes none, the boxes keep theirs")
        << QStringList{"custom", "chooser=102030", "standard"} << QString() << "16 32 48"
        << QString();
    // Selecting the custom choice again brings 102030 back without opening the chooser.
    QTest::newRow("standard, then custom again")
        << QStringList{"custom", "chooser=102030", "standard", "custom"} << "102030"
        << "16 32 48" << QString();
    // One colour dialog for the window: it opens on the colour either style chose last, and
    // each style keeps its own value.
    QTest::newRow("after the other style's chooser")
        << QStringList{"netscape=0A0B0C", "custom", "chooser=FFFFFF"} << "FFFFFF"
        << "255 255 255"
        << "0A0B0C";
}

void tst_Options::microsoftColourPanel()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, colour);
    QFETCH(QString, boxes);
    QFETCH(QString, otherColour);

    Wizard w(Pages::Microsoft2);
    // The test replays what the chooser should open on: last starts as black and follows each
    // colour accepted, and offered collects the value of last at each opening.
    QList<QColor> offered;
    QColor last = Qt::black;
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (step == QLatin1String("custom")) {
            w.click(QStringLiteral("mscustombgcolor"));
        } else if (step == QLatin1String("standard")) {
            w.click(QStringLiteral("msstdbgcolor"));
        } else if (step == QLatin1String("cancel")) {
            // A cancel is still an opening, so it adds an entry to offered, but last stays as it
            // was.
            w.dialogs.expectColorCancel();
            w.click(QStringLiteral("MSSpeedButton"));
            offered.append(last);
        } else if (step.contains(QLatin1Char('='))) {
            // Takes what follows the equals sign: "chooser=FF8000" gives "#FF8000", a form QColor
            // can read.
            const QColor chosen(QLatin1Char('#') + step.section(QLatin1Char('='), 1));
            const bool other = step.startsWith(QLatin1String("netscape"));
            // The other style's button is on its own page and in the panel of its custom choice,
            // so the page is changed and the choice selected before the button is clicked.
            if (other) {
                w.form.Notebook1->setActivePage(Pages::Netscape3);
                w.click(QStringLiteral("RGBbgcolor"));
            }
            w.dialogs.expectColor(chosen);
            w.click(other ? QStringLiteral("SpeedButton1") : QStringLiteral("MSSpeedButton"));
            // last is recorded before it is updated: the chooser opens on the previous colour and
            // returns the new one.
            offered.append(last);
            last = chosen;
            // Goes back so that later steps find the Microsoft controls. After a "chooser" step
            // the page is already this one.
            w.form.Notebook1->setActivePage(Pages::Microsoft2);
        } else {
            // What remains is "type" or "up". The second word names the number box and, for
            // "type", the third is the number, so "type msrvalue 200" types 200 into msrvalue.
            auto *spin = qobject_cast<SpinEdit *>(w.named(words.at(1)));
            QVERIFY(spin);
            if (words.first() == QLatin1String("up")) {
                QTest::keyClick(spin, Qt::Key_Up);
            } else {
                spin->selectAll();
                QTest::keyClicks(spin, words.at(2));
            }
        }
    }
    // An empty colour in the table means a body tag without the attribute, as with the standard
    // background.
    const auto body = [](const QString &colour) {
        return colour.isEmpty() ? QStringLiteral("<BODY>")
                                : QStringLiteral("<BODY BGCOLOR=\"#%1\">").arg(colour);
    };
    QCOMPARE(microsoftBodyTag(w.form), body(colour));
    // The three numbers are joined into one string such as "255 128 0", so a failure shows all of
    // them at once.
    QCOMPARE(
        QStringList({w.form.msrvalue->text(), w.form.msgvalue->text(), w.form.msbvalue->text()})
            .join(QLatin1Char(' ')),
        boxes);
    // In all rows but the last the other style's page must have no colour; in the last it keeps
    // 0A0B0C while this page has FFFFFF.
    QCOMPARE(bodyTag(w.form), body(otherColour));
    // The chooser opened on the colour chosen last, whichever panel chose it.
    QCOMPARE(w.dialogs.offeredColors(), offered);
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::headlineSameAsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("headline");

    // The leading, double and trailing spaces must come through: the title is copied as it stands,
    // with no trimming.
    QTest::newRow("typed title") << " Ann's  Page "
                                 << " Ann's  Page ";
    // An empty title is copied too and leaves the headline empty.
    QTest::newRow("empty title") << QString() << QString();
    // From a title of 300 characters, the first 255 reach the headline.
    QTest::newRow("long title") << QString(300, QLatin1Char('t')) << QString(255, QLatin1Char('t'));
}

void tst_Options::headlineSameAsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, headline);

    Wizard w(Pages::Netscape);
    // The title is filled before the click because the button copies what the box holds at that
    // moment.
    w.form.title->setText(title);
    w.click(QStringLiteral("wantsame1"));
    QCOMPARE(w.form.headline->text(), headline);
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::loadParagraph_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // The line feed at the end of the file closes the last line and starts no empty one after it,
    // while the blank line in the middle is kept.
    QTest::newRow("lone LF") << QByteArray("one\ntwo\n\nfour\n") << "one\ntwo\n\nfour";
    // CR LF counts as one line break and a CR alone as another, so three lines come out and no
    // blank one between them.
    QTest::newRow("CR LF and lone CR") << QByteArray("one\r\ntwo\rthree") << "one\ntwo\nthree";
    // The length is given because the array would otherwise be built only up to the NUL: 5 + 8
    // characters, the NUL, then 8 more make 22. The text after the NUL must not show up in the
    // box.
    QTest::newRow("NUL ends the text")
        << QByteArray("kept\nkept too\0dropped\n", 22) << "kept\nkept too";
    // Exactly the limit is still accepted. The test for large files uses one byte more.
    QTest::newRow("largest file") << QByteArray(Lines::MaxLoadSize, 'x')
                                  << QString(Lines::MaxLoadSize, QLatin1Char('x'));
}

void tst_Options::loadParagraph()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    Wizard w(Pages::Netscape4);
    w.click(QStringLiteral("wantparagraph"));
    // A first load puts two lines in the box, so the second one shows that loading replaces the
    // text and doesn't add to it.
    QVERIFY(TestFiles::write(QStringLiteral("first.txt"), "replaced\r\nentirely"));
    QVERIFY(TestFiles::write(QStringLiteral("Second.TXT"), bytes));

    w.dialogs.expectFile(textTitle, QStringLiteral("first.txt"));
    w.click(QStringLiteral("loadparagraph"));
    QCOMPARE(w.form.paragraph->toPlainText(), QStringLiteral("replaced\nentirely"));
    // A load that worked clears the remembered name, which differs from the picture and image
    // dialogs, where the last file is offered again.
    QVERIFY(w.form.locatetext.fileName().isEmpty());

    w.dialogs.expectFile(textTitle, QStringLiteral("Second.TXT"));
    w.click(QStringLiteral("loadparagraph"));
    QCOMPARE(w.form.paragraph->toPlainText(), text);
    // Both dialogs opened without a name, the second one in spite of first.txt having just been
    // loaded.
    QCOMPARE(w.dialogs.offeredFileNames(), (QStringList{QString(), QString()}));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::loadRefusesLargeFileAndKeepsName()
{
    Wizard w(Pages::Netscape4);
    w.click(QStringLiteral("wantparagraph"));
    // Text typed beforehand shows whether a refused load touches the box.
    w.form.paragraph->setPlainText(QStringLiteral("typed\nby hand"));
    // One byte over the limit, the smallest file to be refused.
    QVERIFY(TestFiles::write(QStringLiteral("big.txt"), QByteArray(Lines::MaxLoadSize + 1, 'x')));
    QVERIFY(TestFiles::write(QStringLiteral("small.txt"), "small"));
    const QString big = m_dir->filePath(QStringLiteral("big.txt"));

    // The expectations are given in the order the dialogs come up within the one click: the choice
    // of file, then the error.
    w.dialogs.expectFile(textTitle, QStringLiteral("big.txt"));
    w.dialogs.expectError(QStringLiteral("Text greater than 32K."));
    w.click(QStringLiteral("loadparagraph"));
    QCOMPARE(w.form.paragraph->toPlainText(), QStringLiteral("typed\nby hand"));
    // The name is cleared only by a load that works, so after the refusal it is still there for
    // the next dialog.
    QCOMPARE(w.form.locatetext.fileName(), big);
    VERIFY_DIALOGS(w.dialogs);

    // The refused file is offered again; after a load that worked the name is empty.
    w.dialogs.expectFile(textTitle, QStringLiteral("small.txt"));
    // Two openings are lined up for two clicks. The cancelled one is there to record the name
    // offered after small.txt was loaded.
    w.dialogs.expectFileCancel(textTitle);
    w.click(QStringLiteral("loadparagraph"));
    w.click(QStringLiteral("loadparagraph"));
    QCOMPARE(w.form.paragraph->toPlainText(), QStringLiteral("small"));
    // No name at first, then the refused file, then none again because the load in between worked.
    QCOMPARE(w.dialogs.offeredFileNames(), (QStringList{QString(), big, QString()}));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::loadUnopenableFile()
{
    Wizard w(Pages::Netscape4);
    w.click(QStringLiteral("wantparagraph"));
    w.form.paragraph->setPlainText(QStringLiteral("kept"));
    // The file went away between the choice and the load.
    const QString gone = m_dir->filePath(QStringLiteral("Gone.txt"));

    // No file was written under this name, so the open fails after the dialog has returned it. The
    // full path is passed because the error message has to quote the same one.
    w.dialogs.expectFile(textTitle, gone);
    w.dialogs.expectError(QStringLiteral("Cannot open file %1.").arg(gone));
    w.click(QStringLiteral("loadparagraph"));
    QCOMPARE(w.form.paragraph->toPlainText(), QStringLiteral("kept"));
    // An open that fails counts like a refusal: the text stays and the name remains to be offered
    // again.
    QCOMPARE(w.form.locatetext.fileName(), gone);
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Options::loadCancelChangesNothing()
{
    Wizard w(Pages::Netscape4);
    w.click(QStringLiteral("wantparagraph"));
    w.form.paragraph->setPlainText(QStringLiteral("kept"));
    // The name is set by hand so that there is something to lose; a cancel must leave it as it
    // leaves the text.
    w.form.locatetext.setFileName(QStringLiteral("/home/ann/notes.txt"));

    w.dialogs.expectFileCancel(textTitle);
    w.click(QStringLiteral("loadparagraph"));
    QCOMPARE(w.form.paragraph->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(w.form.locatetext.fileName(), QStringLiteral("/home/ann/notes.txt"));
    VERIFY_DIALOGS(w.dialogs);
}

// Supplies a main function that creates the application object the widgets need and runs the
// slots. The moc include after it is required because a class with Q_OBJECT is declared in this
// .cpp and not in a header.
QTEST_MAIN(tst_Options)
#include "tst_options.moc"
