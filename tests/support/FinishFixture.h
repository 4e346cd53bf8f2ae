// SPDX-License-Identifier: MIT

#pragma once

#include "WizardFixture.h"

#include <QByteArray>
#include <QStringList>

// The main window on "done" with one style, as Next leaves it, for the tests of Finish: the
// save dialog's title, the document's bytes, and the two pages Finish can leave the wizard on.
class FinishFixture : protected WizardFixture
{
protected:
    // `style` is the style's choice on the first page.
    explicit FinishFixture(RadioButton *TForm1::*style) : m_style(style) {}

    // The document as it is written: every line ended by CR LF.
    static QByteArray documentBytes(const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += line.toUtf8() + "\r\n";
        return bytes;
    }

    void placeOnDone()
    {
        (m_form->*m_style)->choose();
        m_form->Notebook1->setPageIndex(11);
        m_form->NextButton->setText("Fi&nish");
        m_form->BackButton->show();
    }

    void finish() { m_form->NextButton->click(); }

    // Where a failed or cancelled Finish leaves the wizard.
    void verifyOnDone()
    {
        QCOMPARE(m_form->Notebook1->activePage(), Pages::Done);
        QCOMPARE(m_form->NextButton->text(), QStringLiteral("Fi&nish"));
        QVERIFY(m_form->BackButton->isVisibleTo(m_form));
        QVERIFY(m_form->closebutton->isVisibleTo(m_form));
    }

    // The closing page after the document went to `path`.
    void verifyOnEnd(const QString &path)
    {
        TForm1 &form = *m_form;
        QCOMPARE(form.Notebook1->activePage(), Pages::End);
        QCOMPARE(form.NextButton->text(), QStringLiteral("&Close"));
        QVERIFY(!form.BackButton->isVisibleTo(&form));
        QVERIFY(!form.closebutton->isVisibleTo(&form));
        QCOMPARE(form.htmlfilename, path);
        QCOMPARE(form.filelocation->caption(), path);
        QVERIFY(form.filelocation->isVisibleTo(&form));
    }

private:
    RadioButton *TForm1::*m_style;
};
