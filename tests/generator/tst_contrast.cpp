// SPDX-License-Identifier: MIT

#include "Contrast.h"

#include <QTest>

// The contrast of a page's text on its background and the warning shown for a poor one.
class tst_Contrast : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls each _data slot before the test of the same name, then runs that test once for
    // every row.
    void warning_data();
    void warning();
    void ratio_data();
    void ratio();
    void shownIsCutNotRounded_data();
    void shownIsCutNotRounded();
};

// The rows close in on the limit from both sides: 4.48 still gives a warning, 4.54 gives none.
void tst_Contrast::warning_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("shown"); // the ratio in the warning, empty for none

    // The ratio is about 1.07, which the warning shows cut to 1.0.
    QTest::newRow("yellow on white") << "FFFF00"
                                     << "FFFFFF"
                                     << "1.0";
    QTest::newRow("777777 on white, 4.48") << "777777"
                                           << "FFFFFF"
                                           << "4.4";
    QTest::newRow("767676 on white, 4.54") << "767676"
                                           << "FFFFFF"
                                           << "";
    QTest::newRow("black on navy") << "000000"
                                   << "000080"
                                   << "1.3";
    QTest::newRow("white on navy, 16.0") << "FFFFFF"
                                         << "000080"
                                         << "";
    QTest::newRow("black on white") << "000000"
                                    << "FFFFFF"
                                    << "";
    // Equal colors give 1, the lowest ratio there is.
    QTest::newRow("same colour") << "123456"
                                 << "123456"
                                 << "1.0";
    QTest::newRow("lower case digits") << "ffff00"
                                       << "ffffff"
                                       << "1.0";
}

void tst_Contrast::warning()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(QString, shown);
    // An empty cell stands for no warning at all; otherwise the whole sentence is compared, so a
    // change of its wording has to be made here too.
    const QString expected =
        shown.isEmpty()
            ? QString()
            : QStringLiteral("Hard to read: these colors have a contrast of only %1:1.").arg(shown);
    QCOMPARE(Contrast::warning(text, background), expected);
    // The ratio does not depend on which of the two is the text.
    QCOMPARE(Contrast::warning(background, text), expected);
}

void tst_Contrast::ratio_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("ratio");
    // The lighter luminance plus 0.05 is divided by the darker plus 0.05: white on black gives
    // 1.05 / 0.05 = 21, and pure red on black (0.2126 + 0.05) / 0.05 = 5.252.
    QTest::newRow("black on white") << "000000"
                                    << "FFFFFF" << 21.0;
    QTest::newRow("767676 on white") << "767676"
                                     << "FFFFFF" << 4.5425;
    QTest::newRow("white on navy") << "FFFFFF"
                                   << "000080" << 16.0089;
    QTest::newRow("pure red on black") << "FF0000"
                                       << "000000" << 5.252;
}

void tst_Contrast::ratio()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(double, ratio);
    // The expected ratios are written with at most four decimals, hence the tolerance; a failure
    // prints the ratio found.
    QVERIFY2(qAbs(Contrast::ratio(text, background) - ratio) < 0.001,
             qPrintable(QString::number(Contrast::ratio(text, background), 'f', 5)));
}

void tst_Contrast::shownIsCutNotRounded_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1") << 1.0 << "1.0";
    // Rounded, this would read 4.5, and the warning would name a contrast that looks good enough.
    QTest::newRow("just below 4.5") << 4.4999 << "4.4";
    QTest::newRow("4.45") << 4.45 << "4.4";
    QTest::newRow("2.99") << 2.99 << "2.9";
    // As a double, 2.3 lies a little below 2.3, so plainly cutting the stored digits would show
    // 2.2.
    QTest::newRow("2.3") << 2.3 << "2.3";
}

void tst_Contrast::shownIsCutNotRounded()
{
    QFETCH(double, ratio);
    QFETCH(QString, shown);
    QCOMPARE(Contrast::shown(ratio), shown);
}

// Colors and texts need no application object, so none is made.
QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
