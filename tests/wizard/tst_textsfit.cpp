// SPDX-License-Identifier: MIT

#include "Label.h"
#include "Language.h"
#include "PageControls.h"
#include "Pages.h"
#include "Wizard.h"
#include "WrappedCheckBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

// Every text of the window fits its place in every language the program speaks: the window
// keeps its one fixed layout, so a caption that does not fit is cut or runs into its
// neighbour. Each page of both styles is walked with its hidden controls shown; each
// caption is measured in its control's own font against the room the control has for it, and
// the access letters of each page, the frame's buttons with it, stay unique.
class tst_TextsFit : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void everyPage_data();
    void everyPage();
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
        } else {
            room = button->style()
                       ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                       .width();
            if (!button->icon().isNull())
                room -= button->iconSize().width() + 4;
        }
        const int needed = metrics.horizontalAdvance(Label::shown(button->text()));
        if (needed > room)
            return QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                .arg(name, button->text())
                .arg(needed)
                .arg(room);
        return {};
    }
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

QTEST_MAIN(tst_TextsFit)
#include "tst_textsfit.moc"
