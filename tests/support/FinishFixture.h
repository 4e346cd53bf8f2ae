// SPDX-License-Identifier: MIT

#pragma once

#include "DialogTexts.h"
#include "FileLayer.h"
#include "PageLines.h"
#include "Style.h"
#include "WizardFixture.h"

#include <QByteArray>
#include <QMetaType>
#include <QStringList>

Q_DECLARE_METATYPE(Style)

// The main window on "done" with one style, as Next leaves it, for the tests of Finish: the
// document's bytes, a refused save, a paragraph too long for the page, and the two pages
// Finish can leave the wizard on.
class FinishFixture : protected WizardFixture
{
protected:
    explicit FinishFixture(Style style) : m_style(style) {}

    // The style the next placeOnDone() chooses, for tests that run in either.
    void useStyle(Style style) { m_style = style; }

    // The page each style writes from what the wizard starts with.
    static QStringList defaultLines(Style style)
    {
        const QStringList head = PageLines::head();
        const QStringList credit = PageLines::credit(FileLayer::today());
        switch (style) {
        case Style::Microsoft:
            return head +
                   QStringList{"<BODY>", "<FONT FACE=\"Arial\">", "",
                               "<H1 ALIGN=CENTER>My Headline</H1>", ""} +
                   credit + QStringList{"</FONT>", "</BODY>", "</HTML>"};
        case Style::Netscape:
            break;
        }
        return head +
               QStringList{
                   "<BODY>",         "",          "<CENTER>", "", "<H1>My Headline</H1>", "",
                   "<HR WIDTH=50%>", "</CENTER>", ""} +
               credit + QStringList{"</BODY>", "</HTML>"};
    }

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
        (m_style == Style::Microsoft ? m_form->microsoft : m_form->netscape)->choose();
        m_form->Notebook1->setActivePage(Pages::Done);
        m_form->NextButton->setText("Fi&nish");
        m_form->BackButton->show();
    }

    void finish() { m_form->NextButton->click(); }

    // Finish with `path` typed in the save dialog, a path the program cannot write: the error
    // names it, and the wizard stays on "done" with the name kept for the next save dialog.
    void finishRefused(const QString &path)
    {
        m_dialogs->expectFile(DialogTexts::SaveTitle, path);
        m_dialogs->expectError("Cannot create file " + path + ".");
        finish();
        VERIFY_DIALOGS(*m_dialogs);
        verifyOnDone();
        QCOMPARE(m_form->htmlfilename, path);
    }

    // 103 lines for a paragraph box, among them empty ones and one longer than a line may be.
    static QStringList longParagraph()
    {
        QStringList lines;
        for (int k = 0; k < 103; ++k)
            lines << (k % 10 == 1 ? QString()
                      : k == 5    ? QString(300, 'x')
                                  : "p" + QString::number(k));
        return lines;
    }

    // What the page holds of them: the first 101 lines but the empty ones, each cut to 255
    // characters.
    static QStringList writtenParagraph(const QStringList &paragraph)
    {
        QStringList lines;
        for (int k = 0; k <= 100; ++k) {
            if (!paragraph.at(k).isEmpty())
                lines << paragraph.at(k).left(255);
        }
        return lines;
    }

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
        QCOMPARE(form.Label25->caption(),
                 QStringLiteral("Your HTML document was created succcesfully. It is located at:"));
        QVERIFY(form.Label26->isVisibleTo(&form));
    }

private:
    Style m_style;
};
