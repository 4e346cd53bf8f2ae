// SPDX-License-Identifier: MIT

#include "Web1.h"

#include <QCloseEvent>

#include "Dialogs.h"
#include "Fonts.h"
#include "PageControls.h"
#include "Pictures.h"
#include "Program.h"

using namespace PageControls;

namespace {
// The box the button row's pictures are drawn in: each 18 pixels square in its middle, so that
// the caption keeps clear of the picture beyond the style's spacing of the two.
constexpr QSize ButtonPicture(22, 18);
} // namespace

QString TForm1::pictureFilter()
{
    //: Filters of the picture dialogs: a description, "|", its patterns, "|", and so on.
    return tr("All Images|*.gif;*.jpg|GIF Images|*.gif|JPG Images|*.jpg|All files|*.*");
}

TForm1::TForm1(Dialogs &dialogs, PublishSetup publish, QWidget *parent)
    : Form(parent), locatepic(FileDialog::Kind::Open, tr("Locate Picture"), pictureFilter(),
                              QStringLiteral("gif")),
      locatebgimage(FileDialog::Kind::Open, tr("Locate Background Image"), pictureFilter(),
                    QStringLiteral("gif")),
      locatetext(FileDialog::Kind::Open, tr("Load Text From File"),
                 tr("Text files|*.txt|All files|*.*"), QStringLiteral("txt")),
      htmlsave(FileDialog::Kind::Save, tr("Save HTML As"), tr("HTML files|*.htm|All files|*.*"),
               QStringLiteral("htm")),
      htmlopen(FileDialog::Kind::Open, tr("Open HTML Page"),
               tr("HTML documents|*.htm;*.html|All files|*.*"), QStringLiteral("htm")),
      m_dialogs(dialogs), m_dispatch(dialogs, this), m_publish(std::move(publish))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Program::Name);
    // The window shows the program's icon, which start-up sets, so that all its windows share
    // one globe and each size of it is drawn only once.
    setFont(Fonts::system(13));
    move(210, 110);
    resize(483, 354);

    buildFrame();
    // The first page is all the first paint shows; the others follow it (finishBuilding).
    (this->*steps().front().build)(Notebook1->addPage(*steps().front().caption));
    applyTabOrder();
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

    Label4 = label(this, "Label4", Program::versionLine(), {8, 112, 137, 17});
    Label4->setAlignment(Qt::AlignCenter);
    Label3 = label(this, "Label3", tr("by the Dorvel team"), {8, 131, 137, 17});
    Label3->setAlignment(Qt::AlignCenter);

    Bevel1 = verticalLine(this, "Bevel1", {159, 16, 4, 249});

    Notebook1 = new Notebook(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(176, 0, 297, 281);
    Notebook1->setFont(Fonts::arial(15));

    closebutton = pushButton(this, "closebutton",
                             //: A button of the window's lower row, beside a picture; "&" marks its
                             //: access letter, which no control of any page may share.
                             tr("&Close"), {}, {36, 290, 81, 25});
    closebutton->setIcon(Pictures::exitDoor());
    closebutton->setIconSize(ButtonPicture);

    BackButton = pushButton(this, "BackButton",
                            //: A button of the window's lower row, beside a picture; "&" marks its
                            //: access letter, which no control of any page may share.
                            tr("&Back"), {}, {295, 290, 81, 25});
    BackButton->setFont(Fonts::system(16));
    BackButton->setIcon(Pictures::handPointingLeft());
    BackButton->setIconSize(ButtonPicture);
    BackButton->hide();

    NextButton = pushButton(this, "NextButton",
                            //: A button of the window's lower row, beside a picture; "&" marks its
                            //: access letter, which no control of any page may share.
                            tr("Begi&n"), {}, {384, 290, 81, 25});
    NextButton->setFont(Fonts::system(16));
    NextButton->setIcon(Pictures::handPointingRight());
    NextButton->setIconSize(ButtonPicture);
    // Right to left puts the picture after the caption, where the hand points onwards.
    NextButton->setLayoutDirection(Qt::RightToLeft);

    // Longer words than the English ones widen the buttons into the free row between Close and
    // Back; Next and Back keep their right edges and the gap between them.
    widenForCaptions(closebutton, {closebutton->text()}, Widen::Rightwards);
    widenForCaptions(NextButton, nextCaptions(), Widen::Leftwards);
    constexpr int Gap = 8;
    BackButton->move(NextButton->x() - Gap - BackButton->width(), BackButton->y());
    widenForCaptions(BackButton, {BackButton->text()}, Widen::Leftwards);

    onClick(closebutton, &TForm1::closebuttonClick);
    // Back and Next share one handler, which tells them apart by the sender.
    onClick(BackButton, &TForm1::NextButtonClick);
    onClick(NextButton, &TForm1::NextButtonClick);
}

void TForm1::finishBuilding()
{
    if (m_built)
        return;
    m_built = true;
    const std::vector<Step> &table = steps();
    for (auto step = table.begin() + 1; step != table.end(); ++step)
        (this->*step->build)(Notebook1->addPage(*step->caption));
    applyTabOrder();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    Form::paintEvent(event);
    // Queued, so the paint reaches the screen first: building the other pages costs a few
    // milliseconds the user would otherwise wait for the window. The greeting's only way to
    // another page is Begin, which builds them itself should it come first.
    if (!m_built)
        QMetaObject::invokeMethod(this, &TForm1::finishBuilding, Qt::QueuedConnection);
}

void TForm1::namePage(QWidget *page, const QString &name)
{
    Notebook1->setPageName(Notebook1->indexOf(page), name);
}

void TForm1::addTabOrder(std::initializer_list<QWidget *> controls)
{
    m_tabOrder.append(controls);
}

void TForm1::applyTabOrder()
{
    // One chain from the page container through every page built, then the button row. Tab
    // skips the controls of the pages not shown, so after a page's last control it goes on to
    // the buttons. The container heads the chain because the focus rests on it on a page
    // without controls, and Tab from there must reach the buttons in their order too.
    const QList<QWidget *> chain = QList<QWidget *>{Notebook1} + m_tabOrder +
                                   QList<QWidget *>{BackButton, NextButton, closebutton};
    // Qt links only widgets that take the focus; the container never is a stop of its own, so
    // it takes the focus just while it is linked.
    const Qt::FocusPolicy containerPolicy = Notebook1->focusPolicy();
    Notebook1->setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain.at(i), chain.at(i + 1));
    Notebook1->setFocusPolicy(containerPolicy);
}

void TForm1::onTick(CheckBox *box, void (TForm1::*handler)(QObject *))
{
    box->setHandler(m_dispatch, [this, box, handler] { (this->*handler)(box); });
}

void TForm1::onChoose(RadioButton *button, void (TForm1::*handler)(QObject *))
{
    button->setHandler(m_dispatch, [this, button, handler] { (this->*handler)(button); });
}

void TForm1::onClick(QAbstractButton *button, void (TForm1::*handler)(QObject *))
{
    m_dispatch.connect(button, &QAbstractButton::clicked,
                       [this, button, handler] { (this->*handler)(button); });
}

void TForm1::chooseColour(const PageControls::ColourRow &row, QString &value)
{
    if (!ColorDialog1.execute(dialogs(), this))
        return;
    const QColor chosen = ColorDialog1.color();
    row.setColour(chosen);
    value = colourValue(chosen.red(), chosen.green(), chosen.blue());
}

void TForm1::onColourBoxChange(const PageControls::ColourRow &row,
                               const std::function<void(SpinEdit *)> &changed)
{
    for (SpinEdit *box : row.boxes()) {
        // The box's own editor reports every change of the number shown: typing, stepping and
        // the clamp when the box loses the focus.
        auto *editor = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        Q_ASSERT(editor);
        m_dispatch.connect(editor, &QLineEdit::textChanged, [changed, box] { changed(box); });
    }
}

bool TForm1::confirmQuit()
{
    // Only a plain Yes quits; No, Escape or a closed box leave everything as it was.
    m_quitConfirmed = dialogs().confirm(this, tr("Do you really want to Quit?")) == Answer::Yes;
    return m_quitConfirmed;
}

void TForm1::closebuttonClick(QObject *)
{
    if (confirmQuit())
        close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    const QString page = Notebook1->activePage();
    bool closes = m_quitConfirmed || page == Pages::Welcome || page == Pages::End;
    if (!closes)
        m_dispatch.run([this, &closes] { closes = confirmQuit(); });
    if (closes)
        event->accept();
    else
        event->ignore();
}
