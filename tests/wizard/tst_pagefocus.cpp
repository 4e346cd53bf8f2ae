// SPDX-License-Identifier: MIT

#include "WizardFixture.h"

#include <QtTest>

// When a page changes while the focus is on a control of the page left, the focus goes to the
// first control of the new page in its tab order: hidden controls and radio buttons that are
// not chosen are passed over. The window's tab order moves the pages' controls about in Qt's
// focus chain, which is where this can go wrong.
class tst_PageFocus : public QObject, private WizardFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWizard()); }
    void cleanup()
    {
        closeWizard();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void focusFollowsToTheNewPage_data();
    void focusFollowsToTheNewPage();

private:
    // Runs `change` with the page `index` shown, as a user would set an option there.
    void onPage(int index, const std::function<void()> &change)
    {
        m_form->Notebook1->setPageIndex(index);
        change();
    }
};

void tst_PageFocus::focusFollowsToTheNewPage_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Next from Netscape") << "" << 6 << "title" << true << "wantsubheadline";
    QTest::newRow("Next from Netscape, sub-headline ticked")
        << "subheadline" << 6 << "title" << true << "wantsubheadline";
    QTest::newRow("Back from Netscape3") << "" << 8 << "stdbgcolor" << false << "wantsubheadline";
    QTest::newRow("Back from Netscape4, custom colour")
        << "colour" << 9 << "wantparagraph" << false << "gvalue";
    QTest::newRow("Next from Netscape3, paragraph ticked")
        << "paragraph" << 8 << "stdbgcolor" << true << "wantparagraph";
    QTest::newRow("Next from Netscape4, links ticked")
        << "links" << 9 << "wantparagraph" << true << "wantlinks";
    QTest::newRow("Back from done") << "" << 11 << "wantemail" << false << "wantlinks";
    QTest::newRow("Back from Netscape2") << "" << 7 << "wantpicture" << false << "title";
}

void tst_PageFocus::focusFollowsToTheNewPage()
{
    QFETCH(QString, setUp);
    QFETCH(int, page);
    QFETCH(QString, focused);
    QFETCH(bool, next);
    QFETCH(QString, expected);
    TForm1 &form = *m_form;

    if (setUp == "subheadline")
        onPage(7, [&] { form.wantsubheadline->setTicked(true); });
    else if (setUp == "colour")
        onPage(8, [&] { form.RGBbgcolor->choose(); });
    else if (setUp == "paragraph")
        onPage(9, [&] { form.wantparagraph->setTicked(true); });
    else if (setUp == "links")
        onPage(10, [&] { form.wantlinks->setTicked(true); });

    form.Notebook1->setPageIndex(page);
    form.NextButton->setText(page == 11 ? "Fi&nish" : "&Next");
    form.BackButton->show();
    auto *control = form.findChild<QWidget *>(focused);
    QVERIFY(control);
    control->setFocus(Qt::OtherFocusReason);
    QCOMPARE(form.focusWidget(), control);

    // A button pressed by its access letter leaves the focus where it is.
    (next ? form.NextButton : form.BackButton)->click();
    VERIFY_DIALOGS(*m_dialogs);
    QVERIFY(form.focusWidget());
    QCOMPARE(form.focusWidget()->objectName(), expected);
}

QTEST_MAIN(tst_PageFocus)
#include "tst_pagefocus.moc"
