// SPDX-License-Identifier: MIT

#include "Label.h"
#include "Language.h"
#include "PageControls.h"
#include "Pages.h"
#include "PublishDialog.h"
#include "Wizard.h"
#include "WrappedCheckBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

// Every text of the window fits its place in every language the program speaks: the window
// keeps its one fixed layout, so a caption that does not fit is cut or runs into its
// neighbour. Each page of both styles is walked with its hidden controls shown; each
// caption is measured in its control's own font against the room the control has for it, and
// the access letters of each page, the frame's buttons with it, stay unique. A push button's
// caption and picture are found in the button as it paints itself: the caption's glyphs keep
// clear of the picture and, like the picture, keep the style's own padding from the button's
// edges. The upload dialog's boxes show their whole examples.
class tst_TextsFit : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void everyPage_data();
    void everyPage();
    void uploadDialog_data();
    void uploadDialog();
};

namespace {

// The access letter a caption marks, lower-cased, or none.
QString accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return caption.mid(i + 1, 1).toLower();
        ++i;
    }
    return QString();
}

// The button painted as it stands, with its caption's colour and its picture each left out on
// demand: the picture then gives way to a clear one of its size, so nothing moves.
QImage painted(QPushButton *button, bool caption, bool picture)
{
    const QIcon icon = button->icon();
    const QPalette palette = button->palette();
    if (!picture && !icon.isNull()) {
        QPixmap clear(button->iconSize());
        clear.fill(Qt::transparent);
        button->setIcon(QIcon(clear));
    }
    if (!caption) {
        QPalette unseen = palette;
        unseen.setColor(QPalette::ButtonText, Qt::transparent);
        button->setPalette(unseen);
    }
    QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button->render(&image);
    button->setIcon(icon);
    button->setPalette(palette);
    return image;
}

// The pixels in which two paintings differ: the ink of what one has and the other lacks.
QRect inkBetween(const QImage &with, const QImage &without)
{
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Pixels of clear space a caption keeps from its picture.
constexpr int PictureClearance = 2;

// Whether a push button's caption, measured from its glyphs as painted, keeps clear of its
// picture and, with the picture, keeps the style's padding inside the button's contents.
QString pushButtonMisfit(QPushButton *button)
{
    const QString name = button->objectName();
    const QImage bare = painted(button, false, false);
    const QRect caption = inkBetween(painted(button, true, false), bare);
    const QRect picture =
        button->icon().isNull() ? QRect() : inkBetween(painted(button, false, true), bare);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle *style = button->style();
    const int padding = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect room = contents.adjusted(padding, 0, -padding, 0);
    const auto where = [](const QRect &r) {
        return QStringLiteral("%1..%2").arg(r.left()).arg(r.right());
    };
    if (caption.isEmpty())
        return QStringLiteral("%1: \"%2\" shows no caption").arg(name, button->text());
    if (caption.left() < room.left() || caption.right() > room.right())
        return QStringLiteral("%1: \"%2\" spans %3, the padding leaves %4")
            .arg(name, button->text(), where(caption), where(room));
    if (picture.isNull())
        return {};
    if (picture.left() < room.left() || picture.right() > room.right())
        return QStringLiteral("%1: the picture spans %2, the padding leaves %3")
            .arg(name, where(picture), where(room));
    const int clear = caption.left() > picture.right() ? caption.left() - picture.right() - 1
                                                       : picture.left() - caption.right() - 1;
    if (clear < PictureClearance)
        return QStringLiteral("%1: \"%2\" spans %3, %4 pixels clear of its picture at %5")
            .arg(name, button->text(), where(caption))
            .arg(clear)
            .arg(where(picture));
    return {};
}

// Whether a box shows its whole example while it is empty: the example's glyphs within the
// room the box gives its text.
QString exampleMisfit(QLineEdit *box)
{
    if (box->placeholderText().isEmpty())
        return {};
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    // Qt keeps two pixels between the text and the contents' edges.
    const int room =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() -
        margins.left() - margins.right() - 2 * 2;
    const QRect glyphs = QFontMetrics(box->font()).tightBoundingRect(box->placeholderText());
    const int needed =
        std::max(glyphs.right() + 1,
                 QFontMetrics(box->font()).horizontalAdvance(box->placeholderText())) -
        std::min(0, glyphs.left());
    if (needed > room)
        return QStringLiteral("%1: the example \"%2\" needs %3 pixels, has %4")
            .arg(box->objectName(), box->placeholderText())
            .arg(needed)
            .arg(room);
    return {};
}

// What does not fit in a control, or nothing.
QString misfit(QWidget *control)
{
    const QFontMetrics metrics(control->font());
    const QString name = control->objectName();
    if (auto *wrapped = qobject_cast<WrappedCheckBox *>(control)) {
        const int needed = wrapped->heightForWidth(wrapped->width());
        if (needed > wrapped->height())
            return QStringLiteral("%1: \"%2\" needs %3 pixels of height, has %4")
                .arg(name, wrapped->text())
                .arg(needed)
                .arg(wrapped->height());
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        int room = 0;
        if (qobject_cast<QCheckBox *>(button)) {
            room = button->style()
                       ->subElementRect(QStyle::SE_CheckBoxContents, &option, button)
                       .width();
        } else if (qobject_cast<QRadioButton *>(button)) {
            room = button->style()
                       ->subElementRect(QStyle::SE_RadioButtonContents, &option, button)
                       .width();
        } else if (auto *push = qobject_cast<QPushButton *>(button)) {
            return pushButtonMisfit(push);
        }
        // Whichever reaches further: the advance, or the glyphs' outlines.
        const QString shown = Label::shown(button->text());
        const QRect glyphs = metrics.tightBoundingRect(shown);
        const int needed = std::max(metrics.horizontalAdvance(shown), glyphs.right() + 1) -
                           std::min(0, glyphs.left());
        if (needed > room)
            return QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                .arg(name, button->text())
                .arg(needed)
                .arg(room);
        return {};
    }
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return exampleMisfit(box);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                return QStringLiteral("%1: \"%2\" needs %3 pixels of height, has %4")
                    .arg(name, label->text())
                    .arg(needed)
                    .arg(label->height());
            return {};
        }
        const int needed = label->sizeHint().width();
        if (needed > label->width())
            return QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                .arg(name, label->text())
                .arg(needed)
                .arg(label->width());
    }
    return {};
}

const QStringList Languages = {QString(), QStringLiteral("de"), QStringLiteral("fr"),
                               QStringLiteral("es")};

// The named controls below `parent`, those only an option shows too; only its direct
// children when `direct`.
QList<QWidget *> controlsOf(QWidget *parent, bool direct = false)
{
    QList<QWidget *> controls;
    const auto options = direct ? Qt::FindDirectChildrenOnly : Qt::FindChildrenRecursively;
    for (QWidget *w : parent->findChildren<QWidget *>(QString(), options)) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            controls.append(w);
    }
    return controls;
}

// What does not fit on the page shown, with the frame's controls as they stand.
QStringList misfitsOn(TForm1 &form)
{
    QStringList misfits;
    QList<QWidget *> controls = controlsOf(form.Notebook1->currentWidget());
    controls += controlsOf(&form, true);
    for (QWidget *control : std::as_const(controls)) {
        if (const QString problem = misfit(control); !problem.isEmpty())
            misfits << form.Notebook1->activePage() + QStringLiteral(": ") + problem;
    }
    return misfits;
}

// The access letters marked twice on the page shown: by any of its buttons and options,
// shown or not, and by the frame's buttons that are shown.
QStringList repeatedKeysOn(TForm1 &form)
{
    QList<QWidget *> controls = controlsOf(form.Notebook1->currentWidget());
    for (QWidget *control : controlsOf(&form, true)) {
        if (control->isVisibleTo(&form))
            controls.append(control);
    }
    QStringList repeated;
    QMap<QString, QString> keys; // letter to control
    for (QWidget *control : std::as_const(controls)) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (!button)
            continue;
        const QString key = accessKey(button->text());
        if (key.isEmpty())
            continue;
        if (keys.contains(key))
            repeated << QStringLiteral("%1: \"%2\" of %3 and of %4")
                            .arg(form.Notebook1->activePage(), key, keys.value(key),
                                 button->objectName());
        keys.insert(key, button->objectName());
    }
    return repeated;
}

} // namespace

void tst_TextsFit::cleanup()
{
    Language::install(QString());
}

void tst_TextsFit::everyPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("microsoft");
    for (const QString &language : Languages) {
        const QString name = language.isEmpty() ? QStringLiteral("en") : language;
        QTest::newRow(qPrintable(name + QStringLiteral(" Netscape"))) << language << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" Microsoft"))) << language << true;
    }
}

// The pages are walked as the user walks them, with Next from the greeting to the closing
// page, so that the frame's buttons show on each page the captions they show there.
void tst_TextsFit::everyPage()
{
    QFETCH(QString, language);
    QFETCH(bool, microsoft);
    Language::install(language);
    QCOMPARE(Language::current(), language);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Wizard wizard;
    TForm1 &form = wizard.form;
    QStringList misfits, repeated;
    QStringList walked;
    while (form.Notebook1->activePage() != Pages::End) {
        const QString page = form.Notebook1->activePage();
        QVERIFY2(!walked.contains(page), qPrintable(walked.join(u' ')));
        walked << page;
        misfits += misfitsOn(form);
        repeated += repeatedKeysOn(form);
        if (page == Pages::HtmlType && microsoft)
            wizard.click(QStringLiteral("microsoft"));
        if (page == Pages::Done)
            wizard.dialogs.expectFile(form.htmlsave.title(),
                                      folder.filePath(QStringLiteral("page.htm")));
        wizard.click(QStringLiteral("NextButton"));
    }
    misfits += misfitsOn(form);
    repeated += repeatedKeysOn(form);
    VERIFY_DIALOGS(wizard.dialogs);
    QCOMPARE(walked.size(), microsoft ? 7 : 8);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(u'\n')));
}

void tst_TextsFit::uploadDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("server");
    for (const QString &language : Languages) {
        const QByteArray name = language.isEmpty() ? "en" : language.toLatin1();
        QTest::newRow(name.constData()) << language << QString();
        // With the branch's box and its hint.
        QTest::addRow("%s, Git", name.constData())
            << language << QStringLiteral("https://codeberg.example/anna/pages.git");
    }
}

// The dialog as it opens, empty or for a Git repository: its captions, its buttons, the hint
// and the examples in its boxes.
void tst_TextsFit::uploadDialog()
{
    QFETCH(QString, language);
    QFETCH(QString, server);
    Language::install(language);
    PublishForm offered;
    offered.server = server;
    PublishDialog dialog(nullptr, offered);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList misfits;
    for (QWidget *control : dialog.findChildren<QWidget *>()) {
        if (control->objectName().startsWith(QLatin1String("qt_")) || !control->isVisible())
            continue;
        if (const QString problem = misfit(control); !problem.isEmpty())
            misfits << problem;
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
}

QTEST_MAIN(tst_TextsFit)
#include "tst_textsfit.moc"
