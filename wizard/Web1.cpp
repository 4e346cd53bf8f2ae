// SPDX-License-Identifier: MIT

#include "Web1.h"

#include "Dialogs.h"
#include "Fonts.h"
#include "PageControls.h"
#include "Pictures.h"

#include <QApplication>
#include <iterator>

using namespace PageControls;

namespace {
const QString PictureFilter =
    QStringLiteral("All Images|*.gif;*.jpg|GIF Images|*.gif|JPG Images|*.jpg|All files|*.*");
} // namespace

TForm1::TForm1(Dialogs &dialogs, QWidget *parent)
    : Form(parent), locatepic(FileDialog::Kind::Open, QStringLiteral("Locate Picture"),
                              PictureFilter, QStringLiteral("gif")),
      locatebgimage(FileDialog::Kind::Open, QStringLiteral("Locate Background Image"),
                    PictureFilter, QStringLiteral("gif")),
      locatetext(FileDialog::Kind::Open, QStringLiteral("Load Text From File"),
                 QStringLiteral("Text files|*.txt|All files|*.*"), QStringLiteral("txt")),
      htmlsave(FileDialog::Kind::Save, QStringLiteral("Save HTML As"),
               QStringLiteral("HTML files|*.htm|All files|*.*"), QStringLiteral("htm")),
      m_dialogs(dialogs), m_dispatch(dialogs, this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("HTML Vantrel"));
    // The program's own icon when it has one, so that all its windows share one globe and each
    // size of it is drawn only once.
    const QIcon programIcon = QApplication::windowIcon();
    setWindowIcon(programIcon.isNull() ? Pictures::globeIcon() : programIcon);
    setFont(Fonts::system(13));
    move(210, 110);
    resize(483, 354);

    buildFrame();
    buildPages();
    namePages();
    applyTabOrder();
    connectHandlers();
    connectOptionExtras();
    connectMicrosoftOptions();
    connectContrastWarning();
    FormCreate();
    // The window opens with the focus on Begin, so that the first Enter begins.
    NextButton->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1()
{
    // The controls' handlers call into the dispatcher and the dialogs, which are members and
    // go before the base class deletes its children; so the controls go first.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void TForm1::buildFrame()
{
    Panel1 = panel(this, "Panel1", {8, 8, 137, 97});
    Label1 = label(Panel1, "Label1", QStringLiteral("HTML"), {2, 1, 133, 48});
    Label1->setFont(Fonts::timesNewRoman(41, Fonts::Bold));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = label(Panel1, "Label2", QStringLiteral("Vantrel"), {2, 50, 133, 42});
    Label2->setFont(Fonts::arial(32, Fonts::Bold | Fonts::Italic | Fonts::Underline));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label4 = label(this, "Label4", QStringLiteral("Version 1.0 16-bit"), {8, 112, 137, 17});
    Label4->setAlignment(Qt::AlignCenter);
    Label3 = label(this, "Label3", QStringLiteral("by the Dorvel team"), {8, 131, 137, 17});
    Label3->setAlignment(Qt::AlignCenter);

    Bevel1 = verticalLine(this, "Bevel1", {159, 16, 4, 249});

    Notebook1 = new Notebook(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(176, 0, 297, 281);
    Notebook1->setFont(Fonts::arial(15));

    closebutton = pushButton(this, "closebutton", QStringLiteral("&Close"), {}, {36, 290, 81, 25});
    closebutton->setIcon(Pictures::exitDoor());
    closebutton->setIconSize(QSize(18, 18));

    BackButton = pushButton(this, "BackButton", QStringLiteral("&Back"), {}, {295, 290, 81, 25});
    BackButton->setFont(Fonts::system(16));
    BackButton->setIcon(Pictures::handPointingLeft());
    BackButton->setIconSize(QSize(18, 18));
    BackButton->hide();

    NextButton = pushButton(this, "NextButton", QStringLiteral("Begi&n"), {}, {384, 290, 81, 25});
    NextButton->setFont(Fonts::system(16));
    NextButton->setIcon(Pictures::handPointingRight());
    NextButton->setIconSize(QSize(18, 18));
    // Right to left puts the picture after the caption, where the hand points onwards.
    NextButton->setLayoutDirection(Qt::RightToLeft);
}

void TForm1::buildPages()
{
    buildWelcomePage(Notebook1->addPage(Pages::Welcome));
    buildTypePage(Notebook1->addPage(Pages::HtmlType));
    buildMicrosoftPages();
    buildNetscapePage(Notebook1->addPage(Pages::Netscape));
    buildNetscape2Page(Notebook1->addPage(Pages::Netscape2));
    buildNetscape3Page(Notebook1->addPage(Pages::Netscape3));
    buildNetscape4Page(Notebook1->addPage(Pages::Netscape4));
    buildLinksPage(Notebook1->addPage(Pages::LastNetscape));
    buildDonePage(Notebook1->addPage(Pages::Done));
    buildEndPage(Notebook1->addPage(Pages::End));
}

void TForm1::namePages()
{
    // Assistive tools know each page by its first label, or its first option where it has no
    // label: that is what they announce when the page comes. The two styles' title pages
    // begin alike, so the style tells them apart.
    const QString welcome = Label8->text() + Label5->text() + QLatin1Char(' ') + Label6->text() +
                            QLatin1Char(' ') + Label7->text();
    const QString names[] = {welcome,
                             Label12->text(),
                             QStringLiteral("Internet Explorer: ") + label14->text(),
                             Label18->text(),
                             Label19->text(),
                             Label17->text(),
                             Label13->text(),
                             wantsubheadline->text(),
                             stdbgcolor->text(),
                             wantparagraph->text(),
                             wantlinks->text(),
                             wantemail->text(),
                             Label24->text()};
    static_assert(std::size(names) == 13);
    for (int index = 0; index < int(std::size(names)); ++index)
        Notebook1->setPageName(index, names[index]);
}

void TForm1::addTabOrder(std::initializer_list<QWidget *> controls)
{
    m_tabOrder.append(controls);
}

void TForm1::applyTabOrder()
{
    // One chain from the page container through every page, then the button row. Tab skips
    // the controls of the pages not shown, so after a page's last control it goes on to the
    // buttons. The container heads the chain because the focus rests on it on a page without
    // controls, and Tab from there must reach the buttons in their order too.
    m_tabOrder.prepend(Notebook1);
    m_tabOrder.append({BackButton, NextButton, closebutton});
    // Qt links only widgets that take the focus; the container never is a stop of its own, so
    // it takes the focus just while it is linked.
    const Qt::FocusPolicy containerPolicy = Notebook1->focusPolicy();
    Notebook1->setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 0; i + 1 < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder.at(i), m_tabOrder.at(i + 1));
    Notebook1->setFocusPolicy(containerPolicy);
}

void TForm1::connectHandlers()
{
    const std::initializer_list<std::pair<CheckBox *, void (TForm1::*)(QObject *)>> options = {
        {wantheadline, &TForm1::wantheadlineClick},
        {wantline1, &TForm1::wantline1Click},
        {wantsubheadline, &TForm1::wantsubheadlineClick},
        {wantline2, &TForm1::wantline2Click},
        {wantpicture, &TForm1::wantpictureClick},
        {wantline3, &TForm1::wantline3Click},
        {wanttextcolor, &TForm1::wanttextcolorClick},
        {wantparagraph, &TForm1::wantparagraphClick},
        {wantline4, &TForm1::wantline4Click},
        {wantlinks, &TForm1::wantlinksClick},
        {wantline5, &TForm1::wantline5Click},
        {wantemail, &TForm1::wantemailClick},
    };
    for (const auto &[box, handler] : options)
        box->setHandler(m_dispatch, [this, box, handler] { (this->*handler)(box); });

    // Both kinds of custom background share one handler; the standard one needs none here.
    for (RadioButton *button : {RGBbgcolor, bgimage})
        button->setHandler(m_dispatch, [this, button] { RGBbgcolorClick(button); });

    const std::initializer_list<std::pair<QAbstractButton *, void (TForm1::*)(QObject *)>> buttons =
        {
            {wantsame1, &TForm1::wantsame1Click},
            {SpeedButton1, &TForm1::SpeedButton1Click},
            {SpeedButton2, &TForm1::SpeedButton2Click},
            {loadparagraph, &TForm1::loadparagraphClick},
            {addbutton, &TForm1::addbuttonClick},
            {closebutton, &TForm1::closebuttonClick},
            // Back and Next share one handler, which tells them apart by the sender.
            {BackButton, &TForm1::NextButtonClick},
            {NextButton, &TForm1::NextButtonClick},
            {previewbutton, &TForm1::previewbuttonClick},
            {viewbutton, &TForm1::viewbuttonClick},
        };
    for (const auto &[button, handler] : buttons)
        m_dispatch.connect(button, &QAbstractButton::clicked,
                           [this, button, handler] { (this->*handler)(button); });
}

void TForm1::closebuttonClick(QObject *)
{
    // Only a plain Yes quits; No, Escape or a closed box leave everything as it was.
    if (dialogs().confirm(this, QStringLiteral("Do you really want to Quit?")) == Answer::Yes)
        close();
}
