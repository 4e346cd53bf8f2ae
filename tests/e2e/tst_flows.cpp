// SPDX-License-Identifier: MIT

#include "DialogTexts.h"
#include "NetscapePageWriter.h"
#include "SharedLines.h"
#include "SiteFixture.h"
#include "StartUp.h"
#include "TestFiles.h"
#include "TestImages.h"
#include "Web1.h"
#include "Wizard.h"
#include "WizardSession.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTimer>

using DialogTexts::copyQuestion;
using DialogTexts::SaveTitle;

// The whole program as its users meet it: the main window with Qt's own dialogs, driven by
// mouse and keyboard from "Begin" to "Close", every dialog answered as a person answers it.
class tst_Flows : public QObject, private SiteFixture
{
    Q_OBJECT
private slots:
    // Runs before each test function. The path made here counts towards the 79 characters the
    // program allows for a document, so a much longer prefix could have ordinary saves refused.
    void init();
    void cleanup();

    void defaultsFromBeginToClose();
    void everyOptionOn();
    void saveDialogCancelThenReplaceAfterNo();
    void deletedPictureThenAnotherOne();
    void quitQuestion();
    void frameCloseAsksBeyondWelcome();
    void longDocumentPathRefusedBeforeAnyCopy();
    void otherStyleWritesItsPage();
    void picturesAlreadyBesideThePage();
    void cancelledDialogsAndRefusedTextChangeNothing();

private:
    // Runs the program as its start-up does, and plays `session` on its main window from
    // inside the event loop; the session must end the program, and the program must end well.
    void runProgram(const std::function<void(TForm1 &)> &session);
    TForm1 &window();
};

namespace {

// The short form of the date in the system's locale, which is how the footer line of a written
// page must show it. It is worked out anew at each call and not kept.
QString today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// The five lines that close a page in the Netscape style: rule, credit line, blank, and the two
// end tags. The credit is one line of the file although its text is split over several literals
// here.
QStringList footer()
{
    return {QStringLiteral("<HR>"),
            QStringLiteral("This Web Page was created on %1 with <A HREF=\"%2\">HTML "
                           "<i>Vantrel</i></A>")
                .arg(today(), SharedLines::productPage()),
            QString(), QStringLiteral("</BODY>"), QStringLiteral("</HTML>")};
}

// The page written when no option is touched: twelve lines of its own and the five of footer(), 17
// in all. Tests compare whole lists, so an extra or missing blank line fails them too.
QStringList defaultDocument()
{
    return QStringList{QStringLiteral("<HTML>"),
                       QStringLiteral("<!This page was created with HTML Vantrel>"),
                       QStringLiteral("<HEAD><TITLE>My very own Home Page</TITLE></HEAD>"),
                       QStringLiteral("<BODY>"),
                       QString(),
                       QStringLiteral("<CENTER>"),
                       QString(),
                       QStringLiteral("<H1>My Headline</H1>"),
                       QString(),
                       QStringLiteral("<HR WIDTH=50%>"),
                       QStringLiteral("</CENTER>"),
                       QString()} +
           footer();
}

// The file's lines, each of which must end with CR LF; a line without one shows as an error.
QStringList documentLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot open %1>").arg(path)};
    const QString text = QString::fromUtf8(file.readAll());
    if (!text.endsWith(QLatin1String("\r\n")))
        return {QStringLiteral("<the file does not end with CR LF>")};
    // The text is known to end with CR LF here, so the split leaves one empty string after the
    // last line; removeLast drops that one and keeps blank lines the page really has.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString &line : lines)
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            return {QStringLiteral("<a line end other than CR LF>")};
    return lines;
}

} // namespace

void tst_Flows::init()
{
    makeFolders(QDir::tempPath() + QStringLiteral("/vt-XXXXXX"));
}

void tst_Flows::cleanup()
{
    removeFolders();
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().cbegin(),
                         QApplication::topLevelWidgets().cend(),
                         [](QWidget *w) { return w->isVisible(); }));
}

// Creates the window on first use and hands out the same one afterwards. As nothing is created in
// init(), a test can set the current folder and write its files first. Tests that go through
// runProgram do not call this, as the program makes its own window there.
TForm1 &tst_Flows::window()
{
    if (!m_window)
        m_window = StartUp::createMainWindow(m_dialogs);
    return *m_window;
}

// StartUp::runProgram blocks until the program ends, so the session is queued beforehand and plays
// from a timer inside the event loop. The lambdas hold this function's locals by reference, which
// works because they run while the call below is still on the stack.
void tst_Flows::runProgram(const std::function<void(TForm1 &)> &session)
{
    TForm1 *form = nullptr;
    bool ended = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Fires only if the event loop is still running three seconds after the session. Closing the
    // top-level windows lets the loop return, so that a program that does not end fails its test
    // instead of hanging the run.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (!ended)
            QTest::qFail("the program did not end after the session", __FILE__, __LINE__);
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
    });
    const auto play = [&] {
        // A failed QVERIFY or QCOMPARE in the session returns from the session's lambda alone, so
        // control comes back here either way. The window must still exist at this point, even when
        // it has been closed, because its visibility tells whether the program ended.
        session(*form);
        ended = !form->isVisible();
        // After a failure, or when the program did not end, the window is closed so that
        // the event loop returns.
        if (QTest::currentTestFailed() && form->isVisible())
            form->close();
        // Started after the session, so the three seconds cover only the ending and a slow session
        // does not use them up. A session that passes but leaves the window open is caught by this
        // timer.
        watchdog.start(3000);
    };
    // The session starts once the event loop runs.
    QTimer::singleShot(0, qApp, [&] {
        form = runningMainWindow();
        if (form) {
            play();
            return;
        }
        QTest::qFail("the main window is not open", __FILE__, __LINE__);
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
    });
    const int code = StartUp::runProgram(*qApp, m_dialogs);
    // A failure inside the session is already recorded; comparing the exit code as well would only
    // add a second message about its consequences.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(code, 0);
}

void tst_Flows::defaultsFromBeginToClose()
{
    const QString site = path(QStringLiteral("site"));
    // The program is given a bare file name below, so the current folder decides where the page
    // goes. It must be set before the program starts and the save dialog opens.
    QVERIFY(QDir::setCurrent(site));
    runProgram([&](TForm1 &form) {
        WizardSession user(form);
        QVERIFY(user.activate());
        QCOMPARE(user.page(), Pages::Welcome);
        QCOMPARE(user.nextCaption(), QStringLiteral("Begi&n"));
        QVERIFY(!form.BackButton->isVisible());

        // Seven presses lead from "Welcome" to "done" in this style, one for each page listed.
        // Other tests rely on that count when they press Next 7 times, or 3 and then 4 times.
        for (const QString &page :
             {Pages::HtmlType, Pages::Netscape, Pages::Netscape2, Pages::Netscape3,
              Pages::Netscape4, Pages::LastNetscape, Pages::Done}) {
            USER(user, click(form.NextButton));
            QCOMPARE(user.page(), page);
        }
        QCOMPARE(user.nextCaption(), QStringLiteral("Fi&nish"));

        // A name typed without extension gets ".htm".
        user.dialogs().typeFileName(SaveTitle, QStringLiteral("mypage"));
        USER(user, click(form.NextButton));
        // The offer holds what the dialog showed when it came up, before anything was typed: hence
        // the empty file name, although "mypage" was entered. The folder must be the current one
        // set above.
        const ModalDriver::Offer &offer = user.dialogs().offers().constLast();
        QCOMPARE(offer.directory, site);
        QCOMPARE(offer.fileName, QString());
        QCOMPARE(offer.selectedFilter, QStringLiteral("HTML files (*.htm)"));

        const QString document = site + QStringLiteral("/mypage.htm");
        QCOMPARE(user.page(), Pages::End);
        QCOMPARE(form.filelocation->caption(), document);
        QVERIFY(form.filelocation->isVisible());
        QCOMPARE(user.nextCaption(), QStringLiteral("&Close"));
        QVERIFY(!form.BackButton->isVisible());
        QVERIFY(!form.closebutton->isVisible());
        QCOMPARE(documentLines(document), defaultDocument());
        // The folder was empty before, so this also shows that no helper file and no copy without
        // the extension is left beside the page.
        QCOMPARE(TestFiles::entries(site), QStringList{QStringLiteral("mypage.htm")});

        // "Close" ends the program without a question.
        USER(user, click(form.NextButton));
        QVERIFY(!form.isVisible());
    });
}

// Pictures and text come from one folder and the page goes to another, so that copying is needed.
// Each page of the wizard gets values different from the defaults, and the whole file is compared
// at the end, which also shows the order of the parts.
void tst_Flows::everyOptionOn()
{
    const QString src = path(QStringLiteral("src"));
    const QString site = path(QStringLiteral("site"));
    const QByteArray picture = TestImages::gif(3, 2, Qt::red);
    QVERIFY(TestImages::write(src + QStringLiteral("/pic.gif"), picture));
    QVERIFY(TestImages::writeJpeg(src + QStringLiteral("/tile.jpg"), 5, 4, Qt::blue));
    // The text mixes LF and CR LF and has characters of two, three and four bytes in UTF-8, with a
    // blank line in between. The box must show four lines: neither a stray CR nor a fifth, empty
    // line after the last line end.
    QVERIFY(TestImages::write(src + QStringLiteral("/para.txt"),
                              "First line \xC3\xA9\n\nSecond line \xE6\x97\xA5\xE6\x9C\xAC\r\n"
                              "Third \xF0\x9F\x98\x80\n"));
    const QString title = QStringLiteral("Caf\u00E9 <b> & \u65E5\u672C \U0001F600");

    TForm1 &form = window();
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Netscape);

    user.type(form.title, title);
    // The line width control is a compound one, and the keys have to go to the edit box inside it.
    // The 75 shows up as the first rule of the page, while the untouched widths stay at 50.
    user.type(form.linewidth1->findChild<QLineEdit *>(), QStringLiteral("75"));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Netscape2);

    // The sub-headline box takes the focus with its text selected: typing replaces it.
    USER(user, click(form.wantsubheadline));
    QCOMPARE(QApplication::focusWidget(), form.subheadline);
    WizardSession::typeText(form.subheadline, QStringLiteral("Sub \u00E9"));
    USER(user, choosePicture(QStringLiteral("pic.gif")));
    QCOMPARE(form.piclocation->text(), src + QStringLiteral("/pic.gif"));
    QCOMPARE(user.dialogs().offers().constLast().selectedFilter,
             QStringLiteral("All Images (*.gif *.jpg)"));
    user.type(form.picdescription, QStringLiteral("A red dot & a \"blue\" one"));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Netscape3);

    // The custom colour is chosen first, then the background image replaces it.
    USER(user, click(form.RGBbgcolor));
    QVERIFY(form.RGBPanel->isVisible());
    // The chooser's colour is split into decimal parts: 0xFF gives 255, 0x80 gives 128 and 0x00
    // gives 0. The chooser itself opened on black, as the next line checks.
    USER(user, chooseColour(form.SpeedButton1, QColor(0xFF, 0x80, 0x00)));
    QCOMPARE(user.dialogs().offers().constLast().colour, QColor(Qt::black));
    QCOMPARE(form.rvalue->text(), QStringLiteral("255"));
    QCOMPARE(form.gvalue->text(), QStringLiteral("128"));
    QCOMPARE(form.bvalue->text(), QStringLiteral("0"));
    USER(user, click(form.wanttextcolor));
    QVERIFY(form.Panel3->isVisible());
    USER(user, chooseColour(form.SpeedButton2, QColor(0x0F, 0xA0, 0xFF)));
    // The second chooser, though it serves the text colour, opens on the colour chosen last in the
    // first one and not on black.
    QCOMPARE(user.dialogs().offers().constLast().colour, QColor(0xFF, 0x80, 0x00));
    // Choosing an image after a colour must drop the colour: the panel hides, and the BODY line
    // expected below has BACKGROUND and TEXT but no BGCOLOR.
    USER(user, chooseBackgroundImage(QStringLiteral("tile.jpg"), ModalDriver::Accept::Button));
    QCOMPARE(form.imagelocation->text(), src + QStringLiteral("/tile.jpg"));
    QVERIFY(!form.RGBPanel->isVisible());
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Netscape4);

    USER(user, click(form.wantparagraph));
    QCOMPARE(QApplication::focusWidget(), form.paragraph);
    user.dialogs().typeFileName(QStringLiteral("Load Text From File"), QStringLiteral("para.txt"));
    USER(user, click(form.loadparagraph));
    // The blank second line is kept in the box, but the page expected below runs straight from the
    // first line to "Second line": blank lines of the paragraph are not written.
    QCOMPARE(form.paragraph->lines().all(),
             QStringList({QStringLiteral("First line \u00E9"), QString(),
                          QStringLiteral("Second line \u65E5\u672C"),
                          QStringLiteral("Third \U0001F600")}));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::LastNetscape);

    USER(user, click(form.wantlinks));
    QCOMPARE(QApplication::focusWidget(), form.linktitletext);
    // The second address holds an ampersand, which the page must write as "&amp;" inside the href;
    // the title beside it has a letter outside ASCII.
    const QList<QPair<QString, QString>> links = {
        {QStringLiteral("Ada"), QStringLiteral("https://ada.example/")},
        {QStringLiteral("B\u00E9la"), QStringLiteral("https://bela.example/x?a=1&b=2")},
        {QStringLiteral("Cy"), QStringLiteral("mailto:cy@example.org")}};
    for (const auto &[linkTitle, url] : links) {
        user.type(form.linktitletext, linkTitle);
        user.type(form.linkurltext, url);
        USER(user, key(Qt::Key_A, Qt::AltModifier));
    }
    // Three entries in the list become four in the page, because the writer puts a link of its own
    // before the user's.
    QCOMPARE(form.ListBox1->count(), 3);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Done);

    USER(user, click(form.wantemail));
    QCOMPARE(QApplication::focusWidget(), form.email);
    WizardSession::typeText(form.email, QStringLiteral("me@example.org"));

    // Saved elsewhere than the pictures, by a typed full path: the copies follow the document.
    user.dialogs()
        .typeFileName(SaveTitle, site + QStringLiteral("/page"))
        .question(copyQuestion(src + QStringLiteral("/tile.jpg")), QMessageBox::Yes)
        .question(copyQuestion(src + QStringLiteral("/pic.gif")), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    const QString document = site + QStringLiteral("/page.htm");
    QCOMPARE(form.filelocation->caption(), document);

    const QStringList expected =
        QStringList{
            QStringLiteral("<HTML>"),
            QStringLiteral("<!This page was created with HTML Vantrel>"),
            QStringLiteral("<HEAD><TITLE>%1</TITLE></HEAD>").arg(title),
            QStringLiteral("<BODY BACKGROUND=\"tile.jpg\" TEXT=\"#0FA0FF\">"),
            QString(),
            QStringLiteral("<CENTER>"),
            QString(),
            QStringLiteral("<H1>My Headline</H1>"),
            QString(),
            QStringLiteral("<HR WIDTH=75%>"),
            QStringLiteral("</CENTER>"),
            QString(),
            QStringLiteral("<CENTER>"),
            QString(),
            QStringLiteral("<H2>Sub \u00E9</H2>"),
            QString(),
            QStringLiteral("<HR WIDTH=50%>"),
            QStringLiteral("</CENTER>"),
            QString(),
            QStringLiteral("<CENTER>"),
            QStringLiteral("<img src=\"pic.gif\" ALT=\"A red dot &amp; a &quot;blue&quot; one\">"),
            QStringLiteral("</CENTER>"),
            QStringLiteral("<HR WIDTH=50%>"),
            QString(),
            QStringLiteral("First line \u00E9"),
            QStringLiteral("Second line \u65E5\u672C"),
            QStringLiteral("Third \U0001F600"),
            QStringLiteral("<HR WIDTH=50%>"),
            QString(),
            QStringLiteral("<H3>Here are some links:</H3>"),
            QStringLiteral("<UL>"),
            QStringLiteral("<LI><A HREF=\"%1\">Dorvel's Homepage</a>")
                .arg(NetscapePageWriter::makerHomePage()),
            QStringLiteral("<LI><A HREF=\"https://ada.example/\">Ada</A>"),
            QStringLiteral("<LI><A HREF=\"https://bela.example/x?a=1&amp;b=2\">B\u00E9la</A>"),
            QStringLiteral("<LI><A HREF=\"mailto:cy@example.org\">Cy</A>"),
            QStringLiteral("</UL>"),
            QStringLiteral("<HR WIDTH=50%>"),
            QStringLiteral("You can reach me by e-mail at: <A "
                           "HREF=\"mailto:me@example.org\">me@example.org</A>"),
            QString()} +
        footer();
    QCOMPARE(documentLines(document), expected);
    QCOMPARE(TestFiles::entries(site),
             QStringList({QStringLiteral("page.htm"), QStringLiteral("pic.gif"),
                          QStringLiteral("tile.jpg")}));
    // The copies are compared byte by byte with their sources, and the last check shows that the
    // picture was copied and not moved.
    QCOMPARE(TestFiles::read(site + QStringLiteral("/pic.gif")), picture);
    QCOMPARE(TestFiles::read(site + QStringLiteral("/tile.jpg")),
             TestFiles::read(src + QStringLiteral("/tile.jpg")));
    QCOMPARE(TestFiles::read(src + QStringLiteral("/pic.gif")), picture);
}

void tst_Flows::saveDialogCancelThenReplaceAfterNo()
{
    const QString site = path(QStringLiteral("site"));
    QVERIFY(QDir::setCurrent(site));
    const QString document = site + QStringLiteral("/page.htm");
    // The old content is one line unlike anything in a new page, so leftovers, a partial overwrite
    // or an early truncation can be told from a proper replacement.
    QVERIFY(TestImages::write(document, "the page written before\r\n"));

    TForm1 &form = window();
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 7));
    QCOMPARE(user.page(), Pages::Done);

    // Cancel changes nothing.
    user.dialogs().cancelFile(SaveTitle);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Done);
    QCOMPARE(user.nextCaption(), QStringLiteral("Fi&nish"));
    QVERIFY(form.BackButton->isVisible());
    QVERIFY(form.closebutton->isVisible());
    QCOMPARE(TestFiles::read(document), QByteArray("the page written before\r\n"));

    // The dialog's own question: No keeps the dialog open on the name, Yes replaces the file.
    const QString replace = QStringLiteral("page.htm already exists.\nDo you want to replace it?");
    // The second typeFileName has an empty name: it types nothing new and accepts the name the
    // dialog still holds after No. One press of Finish goes through these four steps.
    user.dialogs()
        .typeFileName(SaveTitle, QStringLiteral("page"))
        .messageBox(SaveTitle, replace, QMessageBox::No)
        .typeFileName(SaveTitle, QString(), ModalDriver::Accept::Button)
        .messageBox(SaveTitle, replace, QMessageBox::Yes);
    // The access letter of "Fi&nish" is N, as it is for the earlier captions of the button.
    USER(user, key(Qt::Key_N, Qt::AltModifier));
    QCOMPARE(user.page(), Pages::End);
    QCOMPARE(documentLines(document), defaultDocument());
    QCOMPARE(TestFiles::entries(site), QStringList{QStringLiteral("page.htm")});
}

void tst_Flows::deletedPictureThenAnotherOne()
{
    const QString src = path(QStringLiteral("src"));
    const QString site = path(QStringLiteral("site"));
    const QString first = src + QStringLiteral("/first.gif");
    const QString second = src + QStringLiteral("/second.gif");
    QVERIFY(TestImages::write(first, TestImages::gif(2, 2, Qt::green)));
    QVERIFY(TestImages::write(second, TestImages::gif(4, 1, Qt::yellow)));

    TForm1 &form = window();
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 3));
    QCOMPARE(user.page(), Pages::Netscape2);
    USER(user, choosePicture(QStringLiteral("first.gif")));
    QCOMPARE(form.piclocation->text(), first);
    USER(user, click(form.NextButton, 4));
    QCOMPARE(user.page(), Pages::Done);

    // The file goes away after it was chosen, so choosing it succeeds and the trouble is first met
    // while Finish copies.
    QVERIFY(QFile::remove(first));
    // The program still asks about the copy, as the question comes before the source is opened;
    // the notice about the missing file follows the Yes.
    user.dialogs()
        .typeFileName(SaveTitle, site + QStringLiteral("/page"))
        .question(copyQuestion(first), QMessageBox::Yes)
        .notice(QStringLiteral("Cannot open file %1.").arg(first));
    USER(user, click(form.NextButton));

    // Nothing written, and the wizard is where Finish found it.
    QCOMPARE(user.page(), Pages::Done);
    QCOMPARE(user.nextCaption(), QStringLiteral("Fi&nish"));
    QVERIFY(form.BackButton->isVisible());
    QVERIFY(form.closebutton->isVisible());
    // The page itself must be missing as well: a page naming a picture that could not be copied is
    // not to be left behind.
    QCOMPARE(TestFiles::entries(site), QStringList());

    // Back to the picture: empty the path, untick and tick again, and choose another.
    USER(user, click(form.BackButton, 4));
    QCOMPARE(user.page(), Pages::Netscape2);
    QCOMPARE(user.nextCaption(), QStringLiteral("&Next"));
    // The path is emptied before the box is unticked, and the picked file must then come from the
    // new dialog alone, with nothing of "first.gif" left over.
    user.type(form.piclocation, QString());
    USER(user, click(form.wantpicture));
    QVERIFY(!form.piclocation->isVisible());
    USER(user, choosePicture(QStringLiteral("second.gif")));
    QCOMPARE(form.piclocation->text(), second);
    USER(user, click(form.NextButton, 4));
    QCOMPARE(user.page(), Pages::Done);

    // The save dialog offers the name chosen before; Finish now succeeds.
    user.dialogs()
        .typeFileName(SaveTitle, QString())
        .question(copyQuestion(second), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    // The last place among the offers belongs to the copy question, which came after the save
    // dialog, so the save dialog's offer is the one before it.
    QCOMPARE(user.dialogs().offers().at(user.dialogs().offers().size() - 2).fileName,
             QStringLiteral("page.htm"));
    QCOMPARE(user.page(), Pages::End);
    const QStringList lines = documentLines(site + QStringLiteral("/page.htm"));
    // The description was left empty, so the tag must have no ALT attribute at all, unlike the one
    // in everyOptionOn.
    QVERIFY2(lines.contains(QStringLiteral("<img src=\"second.gif\">")),
             qPrintable(lines.join('\n')));
    QCOMPARE(TestFiles::entries(site),
             QStringList({QStringLiteral("page.htm"), QStringLiteral("second.gif")}));
}

void tst_Flows::quitQuestion()
{
    const QString site = path(QStringLiteral("site"));
    QVERIFY(QDir::setCurrent(site));
    const QString quit = QStringLiteral("Do you really want to Quit?");
    runProgram([&](TForm1 &form) {
        WizardSession user(form);
        QVERIFY(user.activate());
        USER(user, click(form.NextButton));
        USER(user, click(form.NextButton));
        user.type(form.title, QStringLiteral("Kept"));

        // No, and a box closed from its frame, leave everything as it was.
        user.dialogs().question(quit, QMessageBox::No);
        USER(user, click(form.closebutton));
        // Closing the message box from its frame picks none of its buttons and has to count as No.
        // It is tried right after a real No so that both meet the same state.
        user.dialogs().closeQuestion(quit);
        USER(user, click(form.closebutton));
        QVERIFY(form.isVisible());
        QCOMPARE(user.page(), Pages::Netscape);
        QCOMPARE(form.title->text(), QStringLiteral("Kept"));

        // Yes, by the keyboard this time, ends the program.
        user.dialogs().question(quit, QMessageBox::Yes);
        USER(user, key(Qt::Key_C, Qt::AltModifier));
        QVERIFY(!form.isVisible());
    });
    // The failed checks returned from the session or from runProgram, not from this function, so
    // the result has to be asked for before going on.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TestFiles::entries(site), QStringList());
}

void tst_Flows::frameCloseAsksBeyondWelcome()
{
    const QString quit = QStringLiteral("Do you really want to Quit?");
    runProgram([&](TForm1 &form) {
        WizardSession user(form);
        QVERIFY(user.activate());
        // One page past "Welcome" is enough for the question to come; the test needs no page
        // further on.
        USER(user, click(form.NextButton));
        // What the frame's close button (or Alt+F4) sends asks as Close does: No keeps the
        // window and what was chosen, Yes ends the program.
        user.dialogs().question(quit, QMessageBox::No);
        // close() does not return while the question is open, so it runs under the dialog driver,
        // which answers the question from inside the call. The result must be checked here by
        // hand, as no USER action is involved.
        QVERIFY2(user.dialogs().run([&] { form.close(); }), qPrintable(user.failure()));
        QVERIFY(form.isVisible());
        QCOMPARE(user.page(), Pages::HtmlType);
        user.dialogs().question(quit, QMessageBox::Yes);
        QVERIFY2(user.dialogs().run([&] { form.close(); }), qPrintable(user.failure()));
        QVERIFY(!form.isVisible());
    });
}

void tst_Flows::longDocumentPathRefusedBeforeAnyCopy()
{
    const QString src = path(QStringLiteral("src"));
    const QString site = path(QStringLiteral("site"));
    QVERIFY(TestImages::write(src + QStringLiteral("/pic.gif"), TestImages::gif(1, 1, Qt::red)));

    TForm1 &form = window();
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 3));
    USER(user, choosePicture(QStringLiteral("pic.gif")));
    USER(user, click(form.NextButton, 4));
    QCOMPARE(user.page(), Pages::Done);

    // The save dialog refuses the whole path and stays open: no copy question comes and
    // nothing is written until a shorter name writes the page and its picture.
    const QString longPath = site + QLatin1Char('/') + QString(80, QLatin1Char('p'));
    QVERIFY(longPath.size() > 79);
    // The notice shows the path with ".htm" added, so the length is judged after the extension is
    // put on. The next name goes into the same dialog, and the copy question may come only after
    // it is accepted.
    user.dialogs()
        .typeFileName(SaveTitle, longPath)
        .notice(QStringLiteral("The path %1.htm is longer than 79 characters. Please choose a "
                               "shorter one.")
                    .arg(longPath))
        .typeFileName(SaveTitle, site + QStringLiteral("/short"))
        .question(copyQuestion(src + QStringLiteral("/pic.gif")), QMessageBox::Yes);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    // Exactly two files: neither the long name nor a picture copied for the refused attempt is
    // there.
    QCOMPARE(TestFiles::entries(site),
             QStringList({QStringLiteral("pic.gif"), QStringLiteral("short.htm")}));
    QCOMPARE(TestFiles::entries(src), QStringList{QStringLiteral("pic.gif")});
}

void tst_Flows::otherStyleWritesItsPage()
{
    const QString site = path(QStringLiteral("site"));
    QVERIFY(QDir::setCurrent(site));
    TForm1 &form = window();
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton));
    USER(user, click(form.microsoft));
    // This style has one page fewer: five presses after the style is chosen, six from "Welcome",
    // where the other one needs seven.
    for (const QString &page : {Pages::Microsoft, Pages::Microsoft1, Pages::Microsoft2,
                                Pages::LastMicrosoft, Pages::Done}) {
        USER(user, click(form.NextButton));
        QCOMPARE(user.page(), page);
    }
    QCOMPARE(user.nextCaption(), QStringLiteral("Fi&nish"));

    // Finish runs the save dialog as for the other style: cancelled, nothing changes.
    user.dialogs().cancelFile(SaveTitle);
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::Done);
    QCOMPARE(user.nextCaption(), QStringLiteral("Fi&nish"));
    QCOMPARE(TestFiles::entries(site), QStringList());

    user.dialogs().typeFileName(SaveTitle, QStringLiteral("explorer"));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    QCOMPARE(user.nextCaption(), QStringLiteral("&Close"));
    QVERIFY(!form.BackButton->isVisible());
    QVERIFY(!form.closebutton->isVisible());
    QVERIFY(form.filelocation->isVisible());
    QCOMPARE(form.filelocation->caption(), site + QStringLiteral("/explorer.htm"));
    QCOMPARE(TestFiles::entries(site), QStringList{QStringLiteral("explorer.htm")});
    // The content is not compared here, only the number of lines: 14, against 17 for the default
    // page of the other style. An error from documentLines is a list of one and fails as well.
    QCOMPARE(documentLines(site + QStringLiteral("/explorer.htm")).size(), 14);
    // No event loop runs the program here, so closing shows only in the window's visibility;
    // defaultsFromBeginToClose covers the return from the loop.
    USER(user, click(form.NextButton));
    QVERIFY(!form.isVisible());
}

void tst_Flows::picturesAlreadyBesideThePage()
{
    // The user keeps the pictures where the page goes: they are the files the page names, so
    // nothing is asked, and nothing is copied onto itself, which could fail or empty them.
    const QString site = path(QStringLiteral("site"));
    QVERIFY(QDir::setCurrent(site));
    // Two images of different size and colour, so that a mix-up of the files would show in the
    // byte comparison and not only in their names.
    const QByteArray picture = TestImages::gif(6, 3, Qt::darkRed);
    const QByteArray tile = TestImages::gif(2, 5, Qt::darkBlue);
    QVERIFY(TestImages::write(site + QStringLiteral("/pic.gif"), picture));
    QVERIFY(TestImages::write(site + QStringLiteral("/tile.gif"), tile));

    TForm1 &form = window();
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 3));
    USER(user, choosePicture(QStringLiteral("pic.gif")));
    USER(user, click(form.NextButton));
    USER(user, chooseBackgroundImage(QStringLiteral("tile.gif")));
    USER(user, click(form.NextButton, 3));
    // Only the save dialog is given an answer. The two copy questions of everyOptionOn have none
    // here, because page and pictures share the folder.
    user.dialogs().typeFileName(SaveTitle, QStringLiteral("index"));
    USER(user, click(form.NextButton));
    QCOMPARE(user.page(), Pages::End);
    // The bytes are compared, not just the file names, since a copy of a file onto itself could
    // leave the name in place with nothing in it.
    QCOMPARE(TestFiles::read(site + QStringLiteral("/pic.gif")), picture);
    QCOMPARE(TestFiles::read(site + QStringLiteral("/tile.gif")), tile);
    QCOMPARE(TestFiles::entries(site),
             QStringList({QStringLiteral("index.htm"), QStringLiteral("pic.gif"),
                          QStringLiteral("tile.gif")}));
    const QStringList lines = documentLines(site + QStringLiteral("/index.htm"));
    QVERIFY2(lines.contains(QStringLiteral("<BODY BACKGROUND=\"tile.gif\">")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.contains(QStringLiteral("<img src=\"pic.gif\">")),
             qPrintable(lines.join(QLatin1Char('\n'))));
}

void tst_Flows::cancelledDialogsAndRefusedTextChangeNothing()
{
    const QString src = path(QStringLiteral("src"));
    // At 32759 bytes the file is refused although 32 times 1024 is 32768: the limit lies a little
    // below what the wording of the notice suggests.
    QVERIFY(TestImages::write(src + QStringLiteral("/big.txt"), QByteArray(32759, 'x')));

    TForm1 &form = window();
    WizardSession user(form);
    QVERIFY(user.activate());
    USER(user, click(form.NextButton, 3));

    // The picture dialog cancelled: the option goes off again and its controls hide.
    user.dialogs().cancelFile(QStringLiteral("Locate Picture"));
    USER(user, click(form.wantpicture));
    // Ticking the box is what opens the dialog, so without a picture the tick must be taken back;
    // otherwise the option would stay on with an empty path.
    QVERIFY(!form.wantpicture->ticked());
    QVERIFY(!form.piclocation->isVisible());
    QVERIFY(!form.wantline3->isVisible());
    QCOMPARE(form.piclocation->text(), QString());
    USER(user, click(form.NextButton));

    // The background image dialog cancelled: back to the standard background.
    user.dialogs().cancelFile(QStringLiteral("Locate Background Image"));
    USER(user, click(form.bgimage));
    // The choice falls back to the standard background, not to the image button just pressed,
    // which would have no image to go with it.
    QVERIFY(form.stdbgcolor->chosen());
    QVERIFY(!form.imagelocation->isVisible());
    // The colour chooser cancelled: the colour value the panel showed, the boxes as they were.
    USER(user, click(form.RGBbgcolor));
    user.dialogs().cancelColour();
    USER(user, click(form.SpeedButton1));
    // The colour is kept in two forms, six hex digits in color1 and decimal numbers in the boxes;
    // both must still say black after the cancel.
    QCOMPARE(form.color1, QStringLiteral("000000"));
    QCOMPARE(form.rvalue->text(), QStringLiteral("0"));
    USER(user, click(form.NextButton));

    // A text file over the limit is refused with the error notice; the typed text stays.
    USER(user, click(form.wantparagraph));
    // The text goes in before the load so that there is something to lose: a box cleared before
    // the size check would show as empty below.
    WizardSession::typeText(form.paragraph, QStringLiteral("typed"));
    user.dialogs()
        .typeFileName(QStringLiteral("Load Text From File"), QStringLiteral("big.txt"))
        .notice(QStringLiteral("Text greater than 32K."));
    USER(user, click(form.loadparagraph));
    QCOMPARE(form.paragraph->toPlainText(), QStringLiteral("typed"));
    user.dialogs().cancelFile(QStringLiteral("Load Text From File"));
    USER(user, click(form.loadparagraph));
    // The dialog offers the name of the refused file again, so the name is remembered when it is
    // chosen and not when its text is accepted.
    QCOMPARE(user.dialogs().offers().constLast().fileName, QStringLiteral("big.txt"));
    QCOMPARE(form.paragraph->toPlainText(), QStringLiteral("typed"));
}

QTEST_MAIN(tst_Flows)
#include "tst_flows.moc"
