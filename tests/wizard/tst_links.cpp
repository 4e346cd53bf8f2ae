// SPDX-License-Identifier: MIT

#include "Wizard.h"

#include <QApplication>
#include <QTest>

// The list of links on the last options page: adds fill the slots from 1 in order, an empty
// title leaves its slot free, and the eleventh link is refused.
class tst_Links : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void tenAddsFillTheSlots();
    void emptyTitleLeavesSlotFree();
    void storedAsTyped_data();
    void storedAsTyped();
    void untickAndTickKeepsLinks();
    void focusDoesNotMove();
};

namespace {

// Shared by the two tests that try an eleventh link.
const QString limitText = QStringLiteral("There is a limit of 10 links.");

// The window on the last options page, with the list of links turned on.
struct LinksWizard : Wizard
{
    // click() toggles the box, so this relies on it starting unticked; untickAndTickKeepsLinks()
    // counts on the next click turning it off again.
    LinksWizard() : Wizard(Pages::LastNetscape) { form.wantlinks->click(); }

    // Overwrites both boxes before pressing the button, so text left there by a refused add does
    // not reach the next one.
    void add(const QString &title, const QString &url)
    {
        form.linktitletext->setText(title);
        form.linkurltext->setText(url);
        form.addbutton->click();
    }

    // Reads the rows as shown, apart from the linktitles slots, because the list can hold more
    // rows than there are filled slots.
    QStringList rows() const
    {
        QStringList rows;
        for (int i = 0; i < form.ListBox1->count(); ++i)
            rows.append(form.ListBox1->item(i)->text());
        return rows;
    }
};

} // namespace

void tst_Links::cleanup()
{
    // The tests keep their wizard in a local variable, so it is already destroyed when this runs.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Links::tenAddsFillTheSlots()
{
    LinksWizard w;
    QStringList titles;
    for (int k = 1; k <= 10; ++k) {
        titles.append(QStringLiteral("Link %1").arg(k));
        w.add(titles.last(), QStringLiteral("https://example.org/%1").arg(k));
        // An accepted add empties both boxes; the refused one further down must leave them filled.
        QVERIFY(w.form.linktitletext->text().isEmpty());
        QVERIFY(w.form.linkurltext->text().isEmpty());
    }
    for (int k = 1; k <= 10; ++k) {
        // Slots are counted from 1 but stored from 0: "Link 1" is at index 0 and "Link 10" at
        // index 9.
        QCOMPARE(w.form.linktitles[k - 1], QStringLiteral("Link %1").arg(k));
        QCOMPARE(w.form.linkurls[k - 1], QStringLiteral("https://example.org/%1").arg(k));
    }
    QCOMPARE(w.rows(), titles);
    VERIFY_DIALOGS(w.dialogs);

    // Copies taken while the ten slots are full, to show that the refused add changes neither
    // titles nor addresses.
    const auto slotsBefore = w.form.linktitles;
    const auto urlsBefore = w.form.linkurls;
    w.dialogs.expectError(limitText, QStringLiteral("Error"));
    w.add(QStringLiteral("Eleven"), QStringLiteral("https://example.org/11"));
    QCOMPARE(w.form.linktitles, slotsBefore);
    QCOMPARE(w.form.linkurls, urlsBefore);
    QCOMPARE(w.rows(), titles);
    QCOMPARE(w.form.linktitletext->text(), QStringLiteral("Eleven"));
    QCOMPARE(w.form.linkurltext->text(), QStringLiteral("https://example.org/11"));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Links::emptyTitleLeavesSlotFree()
{
    LinksWizard w;
    w.add(QStringLiteral("First"), QStringLiteral("https://first.example/"));
    w.add(QString(), QStringLiteral("https://lost.example/"));
    // The address is written to slot 2 although the title is empty. It is the empty title that
    // marks the slot as free, so the next add overwrites both.
    QVERIFY(w.form.linktitles[1].isEmpty());
    QCOMPARE(w.form.linkurls[1], QStringLiteral("https://lost.example/"));

    w.add(QStringLiteral("Second"), QStringLiteral("https://second.example/"));
    QCOMPARE(w.form.linktitles[1], QStringLiteral("Second"));
    QCOMPARE(w.form.linkurls[1], QStringLiteral("https://second.example/"));
    QVERIFY(w.form.linktitles[2].isEmpty());
    // The add with the empty title still made a row of its own, so there are three rows for two
    // filled slots.
    QCOMPARE(w.rows(), (QStringList{"First", QString(), "Second"}));

    // Adds with empty titles use up no slot, so the list can grow past ten rows while the
    // tenth slot is still free.
    for (int k = 3; k <= 9; ++k)
        w.add(QStringLiteral("Link %1").arg(k), QString());
    for (int i = 0; i < 3; ++i)
        w.add(QString(), QStringLiteral("https://again.example/"));
    // Three rows from above, seven from "Link 3" to "Link 9" and three with empty titles make 13.
    // Nine slots are filled, and index 9 is still free.
    QCOMPARE(w.rows().size(), 13);
    QVERIFY(w.form.linktitles[9].isEmpty());
    w.add(QStringLiteral("Tenth"), QString());
    QCOMPARE(w.form.linktitles[9], QStringLiteral("Tenth"));
    // The empty address replaces the one that the adds without a title had left in this slot.
    QVERIFY(w.form.linkurls[9].isEmpty());
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Links::storedAsTyped_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("storedTitle");
    QTest::addColumn<QString>("storedUrl");

    // Spaces count as a title, and neither text is trimmed.
    QTest::newRow("title of spaces") << "   "
                                     << " https://x.example/ "
                                     << "   "
                                     << " https://x.example/ ";
    QTest::newRow("empty address") << "No address" << QString() << "No address" << QString();
    // Titles are cut to 255 characters: 300 go in and 255 are stored.
    QTest::newRow("long title") << QString(300, QLatin1Char('t')) << "u"
                                << QString(255, QLatin1Char('t')) << "u";
    // One character over the limit: 256 go in and 255 are stored.
    QTest::newRow("long address") << "t" << QString(256, QLatin1Char('u')) << "t"
                                  << QString(255, QLatin1Char('u'));
}

void tst_Links::storedAsTyped()
{
    QFETCH(QString, title);
    QFETCH(QString, url);
    QFETCH(QString, storedTitle);
    QFETCH(QString, storedUrl);

    LinksWizard w;
    w.add(title, url);
    QCOMPARE(w.form.linktitles[0], storedTitle);
    QCOMPARE(w.form.linkurls[0], storedUrl);
    // The row shows the stored title, so a long one appears cut here too.
    QCOMPARE(w.rows(), QStringList{storedTitle});

    // The slot counts as in use: the next link goes to slot 2.
    w.add(QStringLiteral("Next"), QStringLiteral("https://next.example/"));
    QCOMPARE(w.form.linktitles[0], storedTitle);
    QCOMPARE(w.form.linktitles[1], QStringLiteral("Next"));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Links::untickAndTickKeepsLinks()
{
    LinksWizard w;
    w.add(QStringLiteral("One"), QStringLiteral("https://one.example/"));
    w.add(QStringLiteral("Two"), QStringLiteral("https://two.example/"));
    const auto titles = w.form.linktitles;
    const auto urls = w.form.linkurls;

    w.form.wantlinks->click();
    // isVisibleTo() tells whether the panel would show if the form did, so the window need not be
    // opened here.
    QVERIFY(!w.form.Panel2->isVisibleTo(&w.form));
    w.form.wantlinks->click();
    QVERIFY(w.form.ListBox1->isVisibleTo(&w.form));
    QCOMPARE(w.form.linktitles, titles);
    QCOMPARE(w.form.linkurls, urls);
    QCOMPARE(w.rows(), (QStringList{"One", "Two"}));
    VERIFY_DIALOGS(w.dialogs);
}

void tst_Links::focusDoesNotMove()
{
    LinksWizard w;
    w.form.show();
    // The focus is tested in a real, active window; the test stops here if the window does not
    // become active in time.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));

    // Alt+A presses the button while the focus stays in the address box, also when the add
    // is refused.
    w.form.linkurltext->setFocus();
    for (int k = 1; k <= 10; ++k) {
        w.add(QStringLiteral("Link %1").arg(k), QString());
        QCOMPARE(w.form.focusWidget(), w.form.linkurltext);
    }
    // click() does not move the focus by itself, so a change seen after this refused add would
    // come from the wizard's own handling.
    w.dialogs.expectError(limitText, QStringLiteral("Error"));
    w.add(QStringLiteral("Eleven"), QString());
    QCOMPARE(w.form.focusWidget(), w.form.linkurltext);
    VERIFY_DIALOGS(w.dialogs);
}

QTEST_MAIN(tst_Links)
#include "tst_links.moc"
