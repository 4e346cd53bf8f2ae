// SPDX-License-Identifier: MIT

#pragma once

#include "FakeOpener.h"
#include "ScratchFolder.h"
#include "WizardFixture.h"

#include <QApplication>
#include <QRegularExpression>
#include <memory>

// The main window on "done", ready for Finish, with a stand-in for the desktop's opener that
// records what Preview and View page ask it to show. A test class opens it in init() and closes
// it in cleanup().
class PreviewFixture : protected WizardFixture
{
protected:
    void openOnDone()
    {
        m_opener = std::make_unique<FakeOpener>();
        QVERIFY(m_opener->isValid());
        QVERIFY(openWizard());
        m_form->Notebook1->setActivePage(Pages::Done);
        m_form->NextButton->setText(QStringLiteral("Fi&nish"));
        m_form->BackButton->show();
    }

    void closeAll()
    {
        closeWizard();
        m_opener.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The addresses the opener was given so far.
    QList<QUrl> opened() const { return m_opener->opened(); }

    // The file of the private folder that a preview's address names: one of the program's own
    // server on 127.0.0.1, under a folder of 160 random bits. Empty for any other address.
    static QString previewFile(const QUrl &address)
    {
        static const QRegularExpression form(
            QStringLiteral("^http://127\\.0\\.0\\.1:[0-9]+/[0-9a-f]{40}/[^/]+$"));
        if (!form.match(address.toString(QUrl::FullyEncoded)).hasMatch())
            return {};
        return ScratchFolder::path() + QLatin1Char('/') + address.fileName();
    }

    std::unique_ptr<FakeOpener> m_opener;
};
