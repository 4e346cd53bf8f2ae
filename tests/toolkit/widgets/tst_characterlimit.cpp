// SPDX-License-Identifier: MIT

#include "CharacterLimit.h"

#include <QLineEdit>
#include <QTest>

// A box held to a number of characters, counted as the program counts them: what an edit would
// add beyond the limit is left out, the rest of the box stays, and a character of two code
// units counts once and is never split.
class tst_CharacterLimit : public QObject
{
    Q_OBJECT
private slots:
    void edits_data();
    void edits();
};

void tst_CharacterLimit::edits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");  // typed key by key
    QTest::addColumn<QString>("pasted"); // inserted at once, as a paste is
    QTest::addColumn<QString>("after");
    const QString train = QStringLiteral("🚂");

    QTest::newRow("typed within the limit") << "ab" << 2 << "cd" << QString() << "abcd";
    QTest::newRow("typed past the limit") << "" << 0 << "abcdefg" << QString() << "abcde";
    QTest::newRow("typed into a full box") << "abcde" << 2 << "X" << QString() << "abcde";
    QTest::newRow("pasted past the limit") << "ab" << 2 << QString() << "cdefg"
                                           << "abcde";
    QTest::newRow("pasted into the middle") << "abcd" << 1 << QString() << "XYZ"
                                            << "aXbcd";
    QTest::newRow("two code units count once")
        << "" << 0 << QString() << train.repeated(7) << train.repeated(5);
    QTest::newRow("one of two code units past the limit goes whole")
        << "abcd" << 4 << QString() << train + train << "abcd" + train;
}

void tst_CharacterLimit::edits()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QLineEdit box;
    box.setValidator(new CharacterLimit(5, &box));
    box.setText(before);
    box.setCursorPosition(cursor);
    if (!typed.isEmpty())
        QTest::keyClicks(&box, typed);
    if (!pasted.isEmpty())
        box.insert(pasted);
    QCOMPARE(box.text(), after);
    QVERIFY(box.hasAcceptableInput());
}

QTEST_MAIN(tst_CharacterLimit)
#include "tst_characterlimit.moc"
