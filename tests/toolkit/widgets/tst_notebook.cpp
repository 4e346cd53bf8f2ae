// SPDX-License-Identifier: MIT

#include "Errors.h"
#include "Focus.h"
#include "Notebook.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Tests a container that shows one captioned page at a time: how a caption or index selects a
// page, where the keyboard focus goes when the page changes, and which name assistive tools read.
// Most tests call window(), which builds one page per caption in this list and records the control
// expected to take the focus there. A position in the list is therefore also the page index, and
// the tests use such indexes as plain numbers, so reordering or inserting captions breaks them.
// Tests that look at the real focus need the window shown and active.
const QStringList captions = {"Welcome",       "HTML type", "Microsoft", "1 micro",   "2micro",
                              "lastMicrosoft", "Netscape",  "Netscape2", "Netscape3", "Netscape4",
                              "lastNetscape",  "done",      "end"};
} // namespace

// Installed as an event filter on a single control. Returning false lets the event go on to that
// control, so counting does not change how the focus moves.
class FocusInCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            ++count;
        return false;
    }
};

class tst_Notebook : public QObject
{
    Q_OBJECT

private:
    // A window with the thirteen pages. Every page holds a text box, except "Microsoft", which
    // holds only a label, and "Netscape2", whose first two controls are hidden and disabled.
    struct Window
    {
        // Owns the whole window: the notebook and the button are its children, so the plain
        // pointers below are valid only while this lives.
        std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
        Notebook *book = nullptr;
        QPushButton *outside = nullptr;
        QList<QWidget *> firstControl; // per page, the control that should take the focus
    };

    static std::unique_ptr<Window> window(bool show)
    {
        auto w = std::make_unique<Window>();
        w->book = new Notebook(w->top.get());
        w->book->setGeometry(0, 0, 300, 280);
        for (const QString &caption : captions) {
            QWidget *page = w->book->addPage(caption);
            if (caption == QLatin1String("Microsoft")) {
                new QLabel(QStringLiteral("placeholder"), page);
                w->firstControl.append(w->book);
                continue;
            }
            // These two come before the named text box in the page, so a search that ignored
            // visibility or the enabled state would stop at one of them.
            if (caption == QLatin1String("Netscape2")) {
                (new QLineEdit(page))->hide();
                (new QLineEdit(page))->setEnabled(false);
            }
            auto *edit = new QLineEdit(page);
            edit->setObjectName(caption);
            new QLineEdit(page);
            w->firstControl.append(edit);
        }
        w->outside = new QPushButton(QStringLiteral("Next"), w->top.get());
        w->outside->move(0, 290);
        if (show) {
            w->top->show();
            w->top->activateWindow();
            // Only a warning, because QVERIFY cannot be used in a function that returns a value.
            if (!QTest::qWaitForWindowActive(w->top.get()))
                qWarning("window not active");
        }
        return w;
    }

private slots:
    void captionsAndPages()
    {
        const auto w = window(false);
        QCOMPARE(w->book->count(), 13);
        QCOMPARE(w->book->currentIndex(), 0);
        QCOMPARE(w->book->activePage(), QStringLiteral("Welcome"));
        w->book->setPageIndex(7);
        QCOMPARE(w->book->activePage(), QStringLiteral("Netscape2"));
    }

    void setActivePage_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");

        QTest::newRow("exact") << "Netscape2" << 7;
        QTest::newRow("lower case") << "netscape2" << 7;
        QTest::newRow("upper case") << "LASTNETSCAPE" << 10;
        QTest::newRow("digit and space") << "1 MICRO" << 3;
        // The text is also the beginning of "Netscape2", "Netscape3" and "Netscape4"; index 6 is
        // the caption it matches in full.
        QTest::newRow("first of the prefixes") << "netscape" << 6;
        // This row and those after it match no caption, so the book must still be on page 0, where
        // a new one starts.
        QTest::newRow("trailing space") << "Netscape2 " << 0;
        QTest::newRow("no such page") << "Netscape5" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void setActivePage()
    {
        QFETCH(QString, caption);
        QFETCH(int, index);

        const auto w = window(false);
        w->book->setActivePage(caption);
        QCOMPARE(w->book->currentIndex(), index);
        QCOMPARE(w->book->activePage(), captions.at(index));
    }

    void onlyLettersAtoZFoldCase()
    {
        Notebook book;
        book.addPage(QStringLiteral("Café"));
        book.addPage(QStringLiteral("Straße"));
        // Only the ASCII letters differ in case here, so it matches. The next one has É for é,
        // which must count as another letter, and ß must not match SS.
        QCOMPARE(book.indexOfCaption(QStringLiteral("CAFé")), 0);
        QCOMPARE(book.indexOfCaption(QStringLiteral("CAFÉ")), -1);
        QCOMPARE(book.indexOfCaption(QStringLiteral("STRASSE")), -1);
        QCOMPARE(book.indexOfCaption(QStringLiteral("strAße")), 1);
    }

    void setPageIndexIgnores_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("before the first") << -1;
        QTest::newRow("past the last") << 13;
        QTest::newRow("the page shown") << 4;
    }
    void setPageIndexIgnores()
    {
        QFETCH(int, index);
        const auto w = window(true);
        w->book->setPageIndex(4);
        w->firstControl.at(4)->setFocus();
        // Created after the move to page 4, so that change is not counted and the expected number
        // is zero.
        QSignalSpy changes(w->book, &QStackedWidget::currentChanged);

        w->book->setPageIndex(index);
        QCOMPARE(w->book->currentIndex(), 4);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(QApplication::focusWidget(), w->firstControl.at(4));
    }

    void focusMovesToTheNewPage_data()
    {
        QTest::addColumn<int>("to");
        QTest::newRow("first text box") << 6;
        QTest::newRow("past hidden and disabled controls") << 7;
        QTest::newRow("page without controls: the container") << 2;
    }
    void focusMovesToTheNewPage()
    {
        QFETCH(int, to);
        const auto w = window(true);
        w->firstControl.at(0)->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->firstControl.at(0));

        w->book->setPageIndex(to);
        QCOMPARE(w->book->currentIndex(), to);
        QCOMPARE(QApplication::focusWidget(), w->firstControl.at(to));
    }

    void focusGoesToTheFirstControlNotTheOneLastFocused()
    {
        const auto w = window(true);
        w->book->setPageIndex(6);
        // The unnamed text box that window() creates right after the named one, hence the next in
        // the focus chain.
        QWidget *second = w->firstControl.at(6)->nextInFocusChain();
        second->setFocus();
        QCOMPARE(QApplication::focusWidget(), second);
        w->book->setPageIndex(0);
        QCOMPARE(QApplication::focusWidget(), w->firstControl.at(0));

        // The control focused last on the page does not get the focus on the way either.
        FocusInCounter counter;
        // Installed while page 6 is hidden, so it sees only the return to that page. Checking the
        // final focus alone would miss a brief stop on this control.
        second->installEventFilter(&counter);
        w->book->setPageIndex(6);
        QCOMPARE(QApplication::focusWidget(), w->firstControl.at(6));
        QCOMPARE(counter.count, 0);
    }

    void focusOutsideThePagesStays()
    {
        const auto w = window(true);
        w->outside->setFocus();
        w->book->setPageIndex(7);
        QCOMPARE(QApplication::focusWidget(), w->outside);
    }

    void focusRefusedOnHiddenOrDisabledControls()
    {
        const auto w = window(true);
        // Three different reasons for refusal follow: a control whose parent is hidden, one that
        // is visible but disabled, and one on a page that is not shown.
        auto *panel = new QWidget(w->book->widget(0));
        auto *inPanel = new QLineEdit(panel);
        panel->hide();
        auto *disabled = new QLineEdit(w->book->widget(0));
        disabled->setEnabled(false);
        // A widget added to a parent already on screen starts hidden; showing it leaves the
        // disabled state as the only reason to refuse.
        disabled->show();

        for (QWidget *control : {static_cast<QWidget *>(inPanel), static_cast<QWidget *>(disabled),
                                 w->firstControl.at(6)}) {
            QVERIFY(!Focus::canTake(control));
            try {
                Focus::give(control);
                QFAIL(qPrintable(QStringLiteral("focus given to ") + control->objectName()));
            } catch (const EInvalidOperation &e) {
                QCOMPARE(e.message(),
                         QStringLiteral("Cannot focus a disabled or invisible window"));
            }
        }

        // Showing the panel also shows the text box in it, which was never hidden by itself, and
        // so the same control now takes the focus.
        panel->show();
        Focus::give(inPanel);
        QCOMPARE(QApplication::focusWidget(), inPanel);
    }

    void canTakeBeforeTheWindowIsShown()
    {
        const auto w = window(false);
        // QWidget::isVisible() is false for every control until the window is shown, so canTake()
        // cannot rest on it: the current page counts as available and the others do not.
        QVERIFY(Focus::canTake(w->firstControl.at(0)));
        QVERIFY(!Focus::canTake(w->firstControl.at(6)));
        w->book->setPageIndex(6);
        QVERIFY(Focus::canTake(w->firstControl.at(6)));
        QVERIFY(!Focus::canTake(w->firstControl.at(0)));
    }

    // Assistive tools know the container by the name of the page shown, whenever it was named
    // and however the page came.
    void containerBearsThePageName()
    {
        const auto w = window(false);
        Notebook &book = *w->book;
        const auto name = [&book] {
            return QAccessible::queryAccessibleInterface(&book)->text(QAccessible::Name);
        };
        book.setPageName(0, QStringLiteral("Welcome to the wizard"));
        QCOMPARE(name(), QStringLiteral("Welcome to the wizard"));
        // Naming a page that is not shown must leave the container's name alone until that page
        // comes up.
        book.setPageName(6, QStringLiteral("Title and headline"));
        QCOMPARE(name(), QStringLiteral("Welcome to the wizard"));
        book.setActivePage(QStringLiteral("netscape"));
        QCOMPARE(name(), QStringLiteral("Title and headline"));
        QCOMPARE(book.widget(6)->accessibleName(), QStringLiteral("Title and headline"));
        book.setPageIndex(0);
        QCOMPARE(name(), QStringLiteral("Welcome to the wizard"));
        // Index 13 is one past the last page; the call must change nothing.
        book.setPageName(13, QStringLiteral("no such page"));
        QCOMPARE(name(), QStringLiteral("Welcome to the wizard"));
    }
};

QTEST_MAIN(tst_Notebook)
#include "tst_notebook.moc"
