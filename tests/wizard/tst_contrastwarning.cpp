// SPDX-License-Identifier: MIT

#include "WizardFixture.h"

#include <QTest>

// The warning on the colour page for a text colour that reads poorly on the background, as the
// user meets it: it follows the colour boxes, the chooser, the background choice and the text
// colour option at once.
class tst_ContrastWarning : public QObject, private WizardFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void colourPairs_data();
    void colourPairs();
    void followsEveryChange();
    void otherStyleWarnsAlike_data();
    void otherStyleWarnsAlike();

private:
    // A click as the mouse gives it.
    void click(QAbstractButton *button);
    // Types the three numbers over what the boxes hold.
    void type(SpinEdit *red, SpinEdit *green, SpinEdit *blue, QRgb colour);
    // The ratio the warning shows, or "none" when it is hidden.
    QString shown() const { return shown(m_form->contrastwarning); }
    QString shown(Label *warning) const;
};

namespace {
// Serves both ways: the tests fill %1 to get the whole caption, and shown() takes the part before
// % to find the ratio in a caption.
const QString Warning = QStringLiteral("Hard to read: these colors have a contrast of only %1:1.");
} // namespace

// Runs before every test function and every data row, so each starts with a newly opened wizard on
// the colour page and no choice carries over.
void tst_ContrastWarning::init()
{
    QVERIFY(openWizard());
    m_form->Notebook1->setActivePage(Pages::Netscape3);
}

void tst_ContrastWarning::cleanup()
{
    closeWizard();
}

void tst_ContrastWarning::click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_ContrastWarning::type(SpinEdit *red, SpinEdit *green, SpinEdit *blue, QRgb colour)
{
    // The boxes are filled one after another, so the warning passes through mixed colours on the
    // way; callers compare only after the last one.
    for (const auto &[box, value] : {std::pair{red, qRed(colour)}, std::pair{green, qGreen(colour)},
                                     std::pair{blue, qBlue(colour)}}) {
        box->setFocus(Qt::MouseFocusReason);
        // Selected first, so that the digits replace the old number instead of being added to it.
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
    }
}

QString tst_ContrastWarning::shown(Label *warning) const
{
    // Asks whether the label would be visible within the form, whether or not the form itself is
    // on the screen.
    if (!warning->isVisibleTo(m_form))
        return QStringLiteral("none");
    const QString caption = warning->caption();
    const QString prefix = Warning.section(QLatin1Char('%'), 0, 0);
    // A caption with other wording comes back whole in angle brackets, so that a failed comparison
    // prints it.
    if (!caption.startsWith(prefix) || !caption.endsWith(QLatin1String(":1.")))
        return QStringLiteral("<%1>").arg(caption);
    // The 3 is the length of ":1."; from "... of only 4.4:1." this leaves "4.4".
    return caption.mid(prefix.size(), caption.size() - prefix.size() - 3);
}

void tst_ContrastWarning::colourPairs_data()
{
    QTest::addColumn<QString>("background"); // "standard", "custom" or "image"
    QTest::addColumn<QRgb>("backgroundColour");
    QTest::addColumn<bool>("textColour");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QString>("shown");

    // Yellow on white has a ratio of 1.07. The background colour in this row is a filler, as only
    // "custom" rows use it.
    QTest::newRow("yellow on the standard background")
        << "standard" << QRgb(0) << true << qRgb(0xFF, 0xFF, 0x00) << "1.0";
    // 1.05 / 0.2345 = 4.48, below the limit of 4.5. The warning cuts the second decimal off;
    // rounding would show 4.5, which would look like enough.
    QTest::newRow("777777 on white")
        << "custom" << qRgb(0xFF, 0xFF, 0xFF) << true << qRgb(0x77, 0x77, 0x77) << "4.4";
    QTest::newRow("767676 on white, 4.54")
        << "custom" << qRgb(0xFF, 0xFF, 0xFF) << true << qRgb(0x76, 0x76, 0x76) << "none";
    // With the text colour option off the text counts as black: 0.0656 / 0.05 = 1.31.
    QTest::newRow("black text on 000080")
        << "custom" << qRgb(0x00, 0x00, 0x80) << false << QRgb(0) << "1.3";
    QTest::newRow("white on 000080, 16.0")
        << "custom" << qRgb(0x00, 0x00, 0x80) << true << qRgb(0xFF, 0xFF, 0xFF) << "none";
    QTest::newRow("black on the standard background")
        << "standard" << QRgb(0) << false << QRgb(0) << "none";
    // An image has no single colour to compare with, so even yellow text gives no warning.
    QTest::newRow("yellow on a background image")
        << "image" << QRgb(0) << true << qRgb(0xFF, 0xFF, 0x00) << "none";
}

void tst_ContrastWarning::colourPairs()
{
    QFETCH(QString, background);
    QFETCH(QRgb, backgroundColour);
    QFETCH(bool, textColour);
    QFETCH(QRgb, colour);
    QFETCH(QString, shown);
    TForm1 &form = *m_form;
    if (background == QLatin1String("custom")) {
        click(form.RGBbgcolor);
        type(form.rvalue, form.gvalue, form.bvalue, backgroundColour);
    } else if (background == QLatin1String("image")) {
        // The answer has to be scripted before the click, because the click itself opens the file
        // dialog.
        m_dialogs->expectFile(QStringLiteral("Locate Background Image"),
                              m_dir->filePath(QStringLiteral("tile.gif")));
        click(form.bgimage);
    }
    if (textColour) {
        click(form.wanttextcolor);
        type(form.rvalue2, form.gvalue2, form.bvalue2, colour);
    }
    // The fetched column hides the method of the same name, hence the this->.
    QCOMPARE(this->shown(), shown);
    VERIFY_DIALOGS(*m_dialogs);
}

// One long sequence in a single wizard: every step builds on the colours and choices left by the
// steps before it, so their order matters.
void tst_ContrastWarning::followsEveryChange()
{
    TForm1 &form = *m_form;
    QCOMPARE(shown(), QStringLiteral("none"));

    // The chooser, a number typed and a number stepped, each shown at once.
    click(form.wanttextcolor);
    m_dialogs->expectColor(QColor(0xFF, 0xFF, 0x00));
    click(form.SpeedButton2);
    QCOMPARE(shown(), QStringLiteral("1.0"));
    QCOMPARE(form.contrastwarning->caption(), Warning.arg(QStringLiteral("1.0")));
    form.rvalue2->setFocus(Qt::MouseFocusReason);
    form.rvalue2->selectAll();
    // Red goes from FF to 0, which turns FFFF00 into 00FF00; 1.05 / 0.765 = 1.37 is shown as 1.3.
    QTest::keyClicks(form.rvalue2, QStringLiteral("0"));
    QCOMPARE(shown(), QStringLiteral("1.3")); // 00FF00 on white
    m_dialogs->expectColor(QColor(0x77, 0x77, 0x77));
    click(form.SpeedButton2);
    QCOMPARE(shown(), QStringLiteral("4.4"));
    form.bvalue2->setFocus(Qt::MouseFocusReason);
    // One step down takes 5 from blue: 0x77 is 119, and 114 is 0x72. That just lifts the ratio
    // over 4.5 and hides the warning.
    QTest::keyClick(form.bvalue2, Qt::Key_Down);
    QCOMPARE(form.colortext, QStringLiteral("777772"));
    QCOMPARE(shown(), QStringLiteral("none")); // 4.5005

    // The background choices and the text colour option.
    click(form.RGBbgcolor);
    // The same colour as the text, so the ratio is exactly 1 for as long as both are in use.
    type(form.rvalue, form.gvalue, form.bvalue, qRgb(0x77, 0x77, 0x72));
    QCOMPARE(shown(), QStringLiteral("1.0"));
    click(form.stdbgcolor);
    QCOMPARE(shown(), QStringLiteral("none"));
    // The numbers typed before are still in force when the custom background is chosen again;
    // nothing is typed anew.
    click(form.RGBbgcolor);
    QCOMPARE(shown(), QStringLiteral("1.0"));
    click(form.wanttextcolor);
    QCOMPARE(shown(), QStringLiteral("none")); // black on 777772: 4.67
    // Likewise the text colour 777772 outlasts switching its option off and on.
    click(form.wanttextcolor);
    QCOMPARE(shown(), QStringLiteral("1.0"));
    m_dialogs->expectFile(QStringLiteral("Locate Background Image"),
                          m_dir->filePath(QStringLiteral("tile.gif")));
    click(form.bgimage);
    QCOMPARE(shown(), QStringLiteral("none"));
    click(form.RGBbgcolor);
    QCOMPARE(shown(), QStringLiteral("1.0"));
    // A cancelled image dialog falls back on the standard background.
    m_dialogs->expectFileCancel(QStringLiteral("Locate Background Image"));
    click(form.bgimage);
    // The custom colour was chosen before the cancelled dialog. Had it come back, the warning
    // would show 1.0 again.
    QVERIFY(form.stdbgcolor->chosen());
    QCOMPARE(shown(), QStringLiteral("none"));
    VERIFY_DIALOGS(*m_dialogs);
}

void tst_ContrastWarning::otherStyleWarnsAlike_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QString>("shown");

    // The page's text is the browser's black, on whatever background is chosen.
    QTest::newRow("standard background") << false << QRgb(0) << "none";
    // Black on black, 0.05 / 0.05 = 1. The test types nothing for colour 0, so this row checks the
    // colour the boxes start with.
    QTest::newRow("custom colour as it starts, black") << true << QRgb(0) << "1.0";
    QTest::newRow("000080") << true << qRgb(0x00, 0x00, 0x80) << "1.3";
    // This row and the next enclose the limit of 4.5 from both sides with neighbouring greys.
    QTest::newRow("747474, 4.49") << true << qRgb(0x74, 0x74, 0x74) << "4.4";
    QTest::newRow("757575, 4.56") << true << qRgb(0x75, 0x75, 0x75) << "none";
    QTest::newRow("white") << true << qRgb(0xFF, 0xFF, 0xFF) << "none";
}

void tst_ContrastWarning::otherStyleWarnsAlike()
{
    QFETCH(bool, custom);
    QFETCH(QRgb, colour);
    QFETCH(QString, shown);
    TForm1 &form = *m_form;
    // The style is chosen before its page is opened; this replaces the page that init() had set.
    form.microsoft->choose();
    form.Notebook1->setActivePage(Pages::Microsoft2);
    if (custom) {
        click(form.mscustombgcolor);
        if (colour != 0)
            type(form.msrvalue, form.msgvalue, form.msbvalue, colour);
    }
    QCOMPARE(this->shown(form.mscontrastwarning), shown);
    // The same rule and wording as for the other style; the standard colour again hides it.
    if (shown != QLatin1String("none"))
        QCOMPARE(form.mscontrastwarning->caption(), Warning.arg(shown));
    // Black on the standard background must give no warning, whatever custom colour was set
    // before.
    click(form.msstdbgcolor);
    QCOMPARE(this->shown(form.mscontrastwarning), QStringLiteral("none"));
    VERIFY_DIALOGS(*m_dialogs);
}

QTEST_MAIN(tst_ContrastWarning)
#include "tst_contrastwarning.moc"
