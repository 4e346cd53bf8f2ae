// SPDX-License-Identifier: MIT

#include "Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

// Checks that the fonts built by the Fonts functions carry the expected pixel size, style and
// family, and that the Liberation families are really installed. Each data row pairs a built font
// with its expected values, which the test method compares one property at a time.
class tst_Fonts : public QObject
{
    Q_OBJECT

private slots:
    void fontsMapToMetricCompatibleFamilies_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("style");

        QTest::newRow("Arial 15") << Fonts::arial(15) << "Liberation Sans" << 15 << 0;
        QTest::newRow("Times New Roman 33, bold italic underlined")
            << Fonts::timesNewRoman(33, Fonts::Bold | Fonts::Italic | Fonts::Underline)
            << "Liberation Serif" << 33 << int(Fonts::Bold | Fonts::Italic | Fonts::Underline);
        // The expected family is read from QApplication::font() when the rows are built, so the
        // row does not depend on one desktop's font.
        QTest::newRow("System 13") << Fonts::system(13, Fonts::Bold)
                                   << QApplication::font().family() << 13 << int(Fonts::Bold);
    }
    void fontsMapToMetricCompatibleFamilies()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(int, style);

        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bool(style & Fonts::Bold));
        QCOMPARE(font.italic(), bool(style & Fonts::Italic));
        QCOMPARE(font.underline(), bool(style & Fonts::Underline));
        QCOMPARE(font.family(), family);
        // The family is installed, not replaced by another one.
        QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont(family)).family());
        // The system family may be an alias that resolves to another name, so only the Liberation
        // rows must resolve to themselves.
        if (family.startsWith(QLatin1String("Liberation")))
            QCOMPARE(QFontInfo(font).family(), family);
    }
};

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
