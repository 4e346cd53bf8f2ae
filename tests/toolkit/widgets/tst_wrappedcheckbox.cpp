// SPDX-License-Identifier: MIT

#include "ErrorDispatch.h"
#include "Fonts.h"
#include "ScriptedDialogs.h"
#include "WrappedCheckBox.h"

#include <QApplication>
#include <QTest>

// A check box whose caption is too long for one line: it breaks in two within its width, says
// it needs no more room than it has, and a click on either line of the caption toggles it.
class tst_WrappedCheckBox : public QObject
{
    Q_OBJECT

private:
    struct BoxWindow
    {
        BoxWindow() : dispatch(dialogs, &top)
        {
            top.setFont(Fonts::arial(15));
            box = new WrappedCheckBox(
                QStringLiteral("I want my page to start right at the window's &edge"), &top);
            box->setGeometry(8, 8, 281, 46);
            box->setHandler(dispatch, [this] { ++runs; });
            top.resize(297, 100);
            top.show();
        }
        ScriptedDialogs dialogs;
        QWidget top;
        ErrorDispatch dispatch;
        WrappedCheckBox *box = nullptr;
        int runs = 0;
    };

private slots:
    void captionBreaksWithinItsWidth()
    {
        BoxWindow window;
        WrappedCheckBox *box = window.box;
        const int oneLine = box->fontMetrics().height();
        // One line would be far wider than the box; two lines fit its height.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
        QVERIFY(box->heightForWidth(box->width()) > oneLine);
        QVERIFY(box->heightForWidth(box->width()) <= box->height());
        QVERIFY(box->sizeHint().width() <= box->width());
        QVERIFY(box->sizeHint().height() <= box->height());
        // Wider, one line is enough.
        QVERIFY(box->heightForWidth(1000) < box->heightForWidth(box->width()));
        QCOMPARE(box->text(),
                 QStringLiteral("I want my page to start right at the window's &edge"));
        VERIFY_DIALOGS(window.dialogs);
    }

    void clickOnEitherLineToggles_data()
    {
        QTest::addColumn<double>("across"); // of the width
        QTest::addColumn<double>("down");   // of the height
        QTest::newRow("the mark") << 0.03 << 0.5;
        QTest::newRow("first line, far right") << 0.9 << 0.25;
        QTest::newRow("second line") << 0.3 << 0.75;
    }

    void clickOnEitherLineToggles()
    {
        QFETCH(double, across);
        QFETCH(double, down);
        BoxWindow window;
        WrappedCheckBox *box = window.box;
        const QPoint where(int(box->width() * across), int(box->height() * down));
        QTest::mouseClick(box, Qt::LeftButton, {}, where);
        QVERIFY(box->ticked());
        QTest::mouseClick(box, Qt::LeftButton, {}, where);
        QVERIFY(!box->ticked());
        QCOMPARE(window.runs, 2);
        VERIFY_DIALOGS(window.dialogs);
    }

    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
};

QTEST_MAIN(tst_WrappedCheckBox)
#include "tst_wrappedcheckbox.moc"
