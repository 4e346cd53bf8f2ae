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
    // Runs `change` with `page` shown, as a user would set an option there.
    void onPage(const QString &page, const std::function<void()> &change)
    {
        m_form->Notebook1->setActivePage(page);
        change();
    }
};

void tst_PageFocus::focusFollowsToTheNewPage_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Next from Netscape")
        << "" << Pages::Netscape << "title" << true << "wantsubheadline";
    QTest::newRow("Next from Netscape, sub-headline ticked")
        << "subheadline" << Pages::Netscape << "title" << true << "wantsubheadline";
    QTest::newRow("Back from Netscape3")
        << "" << Pages::Netscape3 << "stdbgcolor" << false << "wantsubheadline";
    QTest::newRow("Back from Netscape4, custom colour")
        << "colour" << Pages::Netscape4 << "wantparagraph" << false << "gvalue";
    QTest::newRow("Next from Netscape3, paragraph ticked")
        << "paragraph" << Pages::Netscape3 << "stdbgcolor" << true << "wantparagraph";
    QTest::newRow("Next from Netscape4, links ticked")
        << "links" << Pages::Netscape4 << "wantparagraph" << true << "wantlinks";
    QTest::newRow("Back from done") << "" << Pages::Done << "wantemail" << false << "wantlinks";
    QTest::newRow("Back from Netscape2")
        << "" << Pages::Netscape2 << "wantpicture" << false << "title";
}

void tst_PageFocus::focusFollowsToTheNewPage()
{
    QFETCH(QString, setUp);
    QFETCH(QString, page);
    QFETCH(QString, focused);
    QFETCH(bool, next);
    QFETCH(QString, expected);
    TForm1 &form = *m_form;

    if (setUp == "subheadline")
        onPage(Pages::Netscape2, [&] { form.wantsubheadline->setTicked(true); });
    else if (setUp == "colour")
        onPage(Pages::Netscape3, [&] { form.RGBbgcolor->choose(); });
    else if (setUp == "paragraph")
        onPage(Pages::Netscape4, [&] { form.wantparagraph->setTicked(true); });
    else if (setUp == "links")
        onPage(Pages::LastNetscape, [&] { form.wantlinks->setTicked(true); });

    form.Notebook1->setActivePage(page);
    form.NextButton->setText(page == Pages::Done ? "Fi&nish" : "&Next");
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
