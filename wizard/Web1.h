// SPDX-License-Identifier: MIT

#pragma once

#include "CheckBox.h"
#include "ColorDialog.h"
#include "ErrorDispatch.h"
#include "FileDialog.h"
#include "Form.h"
#include "Label.h"
#include "Lines.h"
#include "Memo.h"
#include "NetscapePageWriter.h"
#include "Notebook.h"
#include "PageControls.h"
#include "Pages.h"
#include "PublishSetup.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "Style.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class Dialogs;
struct MicrosoftPageContent;
struct OpenedPage;
struct NetscapePageContent;

// The main window, Form1: the wizard's thirteen pages with all their controls, the button row,
// the dialogs, the link slots and the page generator's line buffer. The controls are the
// wizard's state; handlers read and write them directly.
//
// The pages are known by the captions that Pages.h names. The width rows and colour rows are
// kept whole beside their controls' own names, so that a handler shows, hides or reads a row
// as one. A custom colour value (color1, colortext, mscolor) is empty until its row is first
// shown; from then on it follows the row.
//
// Each page has a file of its own in pages/, named after it, that holds all of the page: its
// build function, its handlers and their wiring (connected at the end of the build), the
// questions its Next asks and its share of the page content. The pages of the Internet
// Explorer style are the files beginning with Microsoft; Questions.h holds the questions their
// Next asks. Web1.cpp holds the frame and the quit question, Web1Navigation.cpp the table of
// pages that fixes their order and where Next and Back lead, Web1Generate.cpp the making of the
// document at Finish, Web1Open.cpp the opening of a page written before and
// Web1OpenPictures.cpp the notice of the pictures it names that have gone, Web1Preview.cpp the
// page in the browser and Web1Publish.cpp putting the page on the Web.
class TForm1 : public Form
{
    Q_OBJECT
public:
    // `publish` is what "Put on the Web..." uploads through: the user's own unless given.
    explicit TForm1(Dialogs &dialogs, PublishSetup publish = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    Dialogs &dialogs() const { return m_dialogs; }

    // The window is made with its frame and its first page only, which is all its first paint
    // shows; the other pages are built right after that paint, by Begin should it come first,
    // or at once by this call. Doing it again does nothing.
    void finishBuilding();

    // Handlers, each run through the dispatcher when its control is used.
    void FormCreate();
    void NextButtonClick(QObject *Sender);
    void closebuttonClick(QObject *Sender);
    // The quit question, as closebutton asks it; true for the user's plain Yes.
    bool confirmQuit();
    void GenerateHtmlPage();
    // Opens a page this program wrote, chosen with htmlopen, so that it can be changed.
    void openbuttonClick(QObject *Sender);
    // Puts every answer of the page at `path` back into the controls and stands on its style's
    // first page; Finish then offers to write it at `path` again. A page that the controls
    // could not write again byte for byte, the footer's date aside, is refused, and then
    // nothing changes. The page is read off the user-interface thread.
    void openPage(const QString &path);
    // The same as a handler: an error is shown as its notice, as for the dialog's choice.
    // `read`, when given, gives the page at `path` as read already (the start-up reads it while
    // the window is built), or raises what reading it raised.
    void openPageAsChosen(const QString &path, const std::function<OpenedPage()> &read = {});
    // The style the "HTML type" page has chosen: what navigation, Finish and the preview follow.
    Style chosenStyle() const;
    // Fills the "end" page with where the document was written.
    void showWhatWasWritten(const QString &documentPath);

    // Makes the document from the controls as they are now, exactly as Finish writes it, into
    // `buffer`, naming the images `answers` gives as there. Finish and the preview both make it
    // through here. Gives the images the document names.
    QList<NetscapePageWriter::Image> assembleDocument(Lines &buffer,
                                                      const ImageAnswers &answers = {}) const;

    // The page in the user's Web browser: the preview before Finish, the written page after.
    void previewbuttonClick(QObject *Sender);
    void viewbuttonClick(QObject *Sender);
    // Puts the written page and its pictures on the user's Web space.
    void publishbuttonClick(QObject *Sender);
    // Shows or hides the warning for a text colour that reads poorly on the background.
    void showContrast();

    void wantheadlineClick(QObject *Sender);
    void wantsame1Click(QObject *Sender);
    void wantline1Click(QObject *Sender);
    void wantsubheadlineClick(QObject *Sender);
    void wantline2Click(QObject *Sender);
    void wantpictureClick(QObject *Sender);
    void wantline3Click(QObject *Sender);
    void RGBbgcolorClick(QObject *Sender);
    void SpeedButton1Click(QObject *Sender);
    void wanttextcolorClick(QObject *Sender);
    void SpeedButton2Click(QObject *Sender);
    void wantparagraphClick(QObject *Sender);
    void loadparagraphClick(QObject *Sender);
    void wantline4Click(QObject *Sender);
    void wantlinksClick(QObject *Sender);
    void wantline5Click(QObject *Sender);
    void wantemailClick(QObject *Sender);
    void addbuttonClick(QObject *Sender);

    // stdbgcolorClick runs when stdbgcolor becomes selected, rvalueChange whenever the number
    // in one of the six colour spin boxes changes.
    void stdbgcolorClick(QObject *Sender);
    void rvalueChange(QObject *Sender);

    // The Internet Explorer style's option handlers.
    void mswantheadlineClick(QObject *Sender);
    void wantmarqueeClick(QObject *Sender);
    void mscustombgcolorClick(QObject *Sender);
    void msstdbgcolorClick(QObject *Sender);
    void MSSpeedButtonClick(QObject *Sender);
    void msrvalueChange(QObject *Sender);
    void wantmsparagraphClick(QObject *Sender);
    // What the controls hold now, for each style's page.
    NetscapePageContent pageContent() const;
    MicrosoftPageContent microsoftPageContent() const;

    // The frame.
    QFrame *Panel1 = nullptr;
    Label *Label1 = nullptr; // "HTML" in the logo
    Label *Label2 = nullptr; // "Vantrel" in the logo
    Label *Label4 = nullptr; // version
    Label *Label3 = nullptr; // credit
    QFrame *Bevel1 = nullptr;
    Notebook *Notebook1 = nullptr;
    QPushButton *closebutton = nullptr;
    QPushButton *BackButton = nullptr;
    QPushButton *NextButton = nullptr;
    Lines Memo1; // the page generator's line buffer, never shown

    // Page 0, "Welcome".
    Label *Label8 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QFrame *Bevel2 = nullptr;
    Label *Label9 = nullptr, *Label10 = nullptr;
    QPushButton *openbutton = nullptr;

    // Page 1, "HTML type".
    Label *Label12 = nullptr;
    RadioButton *netscape = nullptr;
    RadioButton *microsoft = nullptr;

    // Page 2, "Microsoft".
    Label *label14 = nullptr;
    QLineEdit *mstitle = nullptr;
    CheckBox *mswantheadline = nullptr;
    QLineEdit *msheadline = nullptr;
    Label *msfontlabel = nullptr;
    QComboBox *msfont = nullptr;

    // Page 3, "1 micro".
    Label *Label18 = nullptr;
    CheckBox *wantmarquee = nullptr;
    QLineEdit *marqueetext = nullptr;
    RadioButton *marqueeleft = nullptr, *marqueeright = nullptr, *marqueealternate = nullptr;

    // Page 4, "2micro".
    Label *Label19 = nullptr;
    RadioButton *msstdbgcolor = nullptr;
    RadioButton *mscustombgcolor = nullptr;
    QFrame *MSRGBPanel = nullptr;
    Label *MSLabelR = nullptr, *MSLabelG = nullptr, *MSLabelB = nullptr;
    SpinEdit *msrvalue = nullptr, *msgvalue = nullptr, *msbvalue = nullptr;
    QToolButton *MSSpeedButton = nullptr;
    PageControls::ColourRow msBackgroundColour; // MSLabelR to MSSpeedButton as one row
    QString mscolor;                            // the custom background colour, RRGGBB; never shown
    CheckBox *wantnomargins = nullptr;
    // The same warning as on "Netscape3", for the page's black text on the custom colour.
    Label *mscontrastwarning = nullptr;

    // Page 5, "lastMicrosoft".
    Label *Label17 = nullptr;
    CheckBox *wantmsparagraph = nullptr;
    Memo *msparagraph = nullptr;

    // Page 6, "Netscape".
    Label *Label13 = nullptr;
    QLineEdit *title = nullptr;
    CheckBox *wantheadline = nullptr;
    QLineEdit *headline = nullptr;
    QPushButton *wantsame1 = nullptr;
    CheckBox *headlinecentered = nullptr;
    CheckBox *wantline1 = nullptr;
    Label *Label27 = nullptr;
    SpinEdit *linewidth1 = nullptr;
    Label *Label28 = nullptr;
    PageControls::WidthRow headlineRule; // Label27, linewidth1, Label28

    // Page 7, "Netscape2".
    CheckBox *wantsubheadline = nullptr;
    QLineEdit *subheadline = nullptr;
    CheckBox *wantline2 = nullptr;
    Label *Label29 = nullptr;
    SpinEdit *linewidth2 = nullptr;
    Label *Label30 = nullptr;
    PageControls::WidthRow subheadlineRule; // Label29, linewidth2, Label30
    QFrame *Bevel4 = nullptr;
    CheckBox *wantpicture = nullptr;
    QLineEdit *piclocation = nullptr;
    Label *Label41 = nullptr; // the caption of picdescription
    QLineEdit *picdescription = nullptr;
    CheckBox *wantpiccentered = nullptr;
    CheckBox *wantline3 = nullptr;
    Label *Label31 = nullptr;
    SpinEdit *linewidth3 = nullptr;
    Label *Label32 = nullptr;
    PageControls::WidthRow pictureRule; // Label31, linewidth3, Label32

    // Page 8, "Netscape3".
    RadioButton *stdbgcolor = nullptr;
    RadioButton *RGBbgcolor = nullptr;
    QFrame *RGBPanel = nullptr;
    Label *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    SpinEdit *rvalue = nullptr, *gvalue = nullptr, *bvalue = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    // Label20 to SpeedButton1 as one row.
    PageControls::ColourRow backgroundColour;
    QString color1; // the custom background colour, RRGGBB; never shown
    RadioButton *bgimage = nullptr;
    QLineEdit *imagelocation = nullptr;
    CheckBox *wanttextcolor = nullptr;
    QFrame *Panel3 = nullptr;
    Label *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr;
    SpinEdit *rvalue2 = nullptr, *gvalue2 = nullptr, *bvalue2 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    // Label38 to SpeedButton2 as one row.
    PageControls::ColourRow textColour;
    QString colortext; // the custom text colour, RRGGBB; never shown
    Label *contrastwarning = nullptr;

    // Page 9, "Netscape4".
    CheckBox *wantparagraph = nullptr;
    QPushButton *loadparagraph = nullptr;
    Memo *paragraph = nullptr;
    CheckBox *wantline4 = nullptr;
    Label *Label35 = nullptr;
    SpinEdit *linewidth4 = nullptr;
    Label *Label36 = nullptr;
    PageControls::WidthRow paragraphRule; // Label35, linewidth4, Label36

    // Page 10, "lastNetscape".
    CheckBox *wantlinks = nullptr;
    QFrame *Panel2 = nullptr;
    Label *Label16 = nullptr, *Label23 = nullptr;
    QLineEdit *linktitletext = nullptr;
    QLineEdit *linkurltext = nullptr;
    QPushButton *addbutton = nullptr;
    QListWidget *ListBox1 = nullptr;
    CheckBox *wantline5 = nullptr;
    Label *Label34 = nullptr;
    SpinEdit *linewidth5 = nullptr;
    Label *Label33 = nullptr;
    PageControls::WidthRow linksRule; // Label34, linewidth5, Label33

    // Page 11, "done".
    CheckBox *wantemail = nullptr;
    QLineEdit *email = nullptr;
    CheckBox *wantphones = nullptr;
    QFrame *Bevel3 = nullptr;
    Label *Label15 = nullptr;
    QPushButton *previewbutton = nullptr;
    QString htmlfilename; // the document's full path; never shown

    // Page 12, "end".
    Label *Label24 = nullptr, *Label25 = nullptr;
    Label *filelocation = nullptr;
    Label *Label26 = nullptr;
    QPushButton *viewbutton = nullptr;
    QPushButton *publishbutton = nullptr;

    // The dialogs. An open dialog keeps the file name of its last run that ended with OK, so
    // locatepic and locatebgimage also tell the page generator which file was chosen last.
    ColorDialog ColorDialog1;
    FileDialog locatepic;
    FileDialog locatebgimage;
    FileDialog locatetext;
    FileDialog htmlsave;
    FileDialog htmlopen;

    // The ten link slots, the first at index 0.
    std::array<QString, 10> linktitles;
    std::array<QString, 10> linkurls;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Closing from the frame (its button, Alt+F4) asks as closebutton does, but on "Welcome"
    // and "end", where nothing typed would be lost.
    void closeEvent(QCloseEvent *event) override;

private:
    // One page in the table of pages: its caption, how it is built, the questions its Next
    // asks (false when a No stops the press), where Next and Back lead in each style (nowhere
    // when null), what Next does there instead of a move, its share of each style's page
    // content, and how it shows that share of an opened page.
    using Route = std::array<const QString *, StyleCount>;
    struct Step
    {
        const QString *caption;
        void (TForm1::*build)(QWidget *page);
        bool (TForm1::*asks)() = nullptr;
        Route next{};
        Route back{};
        void (TForm1::*instead)() = nullptr;
        void (TForm1::*content)(NetscapePageContent &) const = nullptr;
        void (TForm1::*microsoftContent)(MicrosoftPageContent &) const = nullptr;
        void (TForm1::*show)(const NetscapePageContent &) = nullptr;
        void (TForm1::*microsoftShow)(const MicrosoftPageContent &) = nullptr;
    };
    // The pages in the order they stand in the page container.
    static const std::vector<Step> &steps();
    // The filter of both picture dialogs.
    static QString pictureFilter();
    // Every caption Next shows in turn: Begin, Next, Finish and Close.
    static QStringList nextCaptions();
    // One style's page content: each page's share, as the table names it, and today's date.
    template <typename Content>
    Content gatherContent(void (TForm1::*Step::*share)(Content &) const) const;
    const Step *stepShown() const;
    void nextPress();
    void backPress();
    void moveTo(const QString *caption);

    // Shows `address` in the user's Web browser; a browser that cannot be started is reported.
    void openInBrowser(const QUrl &address);
    void buildFrame();
    void buildWelcomePage(QWidget *page);
    void buildTypePage(QWidget *page);
    void buildMicrosoftTitlePage(QWidget *page);
    void buildMicrosoftScrollPage(QWidget *page);
    void buildMicrosoftBackgroundPage(QWidget *page);
    void buildMicrosoftParagraphPage(QWidget *page);
    void buildTitlePage(QWidget *page);
    void buildSubheadlinePicturePage(QWidget *page);
    void buildColoursPage(QWidget *page);
    void buildParagraphPage(QWidget *page);
    void buildLinksPage(QWidget *page);
    void buildDonePage(QWidget *page);
    void buildEndPage(QWidget *page);

    // The questions each page's Next asks.
    bool titleQuestions();
    bool subheadlinePictureQuestions();
    bool linksQuestions();
    bool doneQuestions();
    bool microsoftTitleQuestions();
    bool microsoftScrollQuestions();
    bool microsoftParagraphQuestions();
    void closeWizard();

    // Each page's share of its style's page content.
    void titleContent(NetscapePageContent &c) const;
    void subheadlinePictureContent(NetscapePageContent &c) const;
    void coloursContent(NetscapePageContent &c) const;
    void paragraphContent(NetscapePageContent &c) const;
    void linksContent(NetscapePageContent &c) const;
    void doneContent(NetscapePageContent &c) const;
    void doneContent(MicrosoftPageContent &c) const;
    void microsoftTitleContent(MicrosoftPageContent &c) const;
    void microsoftScrollContent(MicrosoftPageContent &c) const;
    void microsoftBackgroundContent(MicrosoftPageContent &c) const;
    void microsoftParagraphContent(MicrosoftPageContent &c) const;

    // Each page shows its share of an opened page as the user would set it there: the parts the
    // page holds are set, and the controls of a part it lacks keep what they hold.
    void showTitleContent(const NetscapePageContent &c);
    void showSubheadlinePictureContent(const NetscapePageContent &c);
    void showColoursContent(const NetscapePageContent &c);
    void showParagraphContent(const NetscapePageContent &c);
    void showLinksContent(const NetscapePageContent &c);
    void showDoneContent(const NetscapePageContent &c);
    void showDoneContent(const MicrosoftPageContent &c);
    void showMicrosoftTitleContent(const MicrosoftPageContent &c);
    void showMicrosoftScrollContent(const MicrosoftPageContent &c);
    void showMicrosoftBackgroundContent(const MicrosoftPageContent &c);
    void showMicrosoftParagraphContent(const MicrosoftPageContent &c);
    // Every page's share of `page`, each shown while its page is, then its style's first page.
    void showOpened(const OpenedPage &page);
    // Puts the page read from `document` into the controls, or refuses it (openPage).
    void takeOpened(const QString &document, const OpenedPage &page);
    // The bytes the controls write now, dated `date`, with the images beside the document.
    QByteArray documentBytes(const QString &date) const;
    // After a page was opened: a notice names the pictures it shows that are not there.
    void tellMissingPictures();

    // Wiring a page's controls to their handlers, each run through the dispatcher.
    void onTick(CheckBox *box, void (TForm1::*handler)(QObject *));
    void onChoose(RadioButton *button, void (TForm1::*handler)(QObject *));
    void onClick(QAbstractButton *button, void (TForm1::*handler)(QObject *));
    // The name assistive tools know `page` by: what they announce when the page comes.
    void namePage(QWidget *page, const QString &name);
    void connectContrastWarning();
    void showMicrosoftContrast();
    // The colour dialog's choice goes into the row's boxes and into `value`; Cancel changes
    // neither.
    void chooseColour(const PageControls::ColourRow &row, QString &value);
    // Runs `changed` with the box whenever the number one of the row's boxes shows changes.
    void onColourBoxChange(const PageControls::ColourRow &row,
                           const std::function<void(SpinEdit *)> &changed);
    // Appends a page's controls, in the order the Tab key visits them, to the window's order.
    void addTabOrder(std::initializer_list<QWidget *> controls);
    void applyTabOrder();

    Dialogs &m_dialogs;
    ErrorDispatch m_dispatch;
    // What "Put on the Web..." uploads through, fixed when the window is made.
    const PublishSetup m_publish;
    // The language of the page opened last, which writing it again keeps.
    std::optional<QString> m_openedLanguage;
    // The images the document written last names: what goes up with it.
    QList<NetscapePageWriter::Image> m_writtenImages;
    // Set once the quit question has had its Yes, so the close that follows asks no more.
    bool m_quitConfirmed = false;
    QList<QWidget *> m_tabOrder;
    bool m_built = false;
};
