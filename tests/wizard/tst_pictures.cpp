// SPDX-License-Identifier: MIT

#include "Wizard.h"

#include <QAbstractButton>
#include <QtTest>

// The button pictures on a screen of twice the usual density: each button's picture has twice
// the pixels of its size on screen in each direction, drawn for that density rather than
// enlarged from a smaller picture.
//
// This test runs at a scale factor of 2 whatever the environment says.
class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void sharpAtScaleTwo_data();
    void sharpAtScaleTwo();
};

void tst_Pictures::sharpAtScaleTwo_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name :
         {"closebutton", "BackButton", "NextButton", "SpeedButton1", "SpeedButton2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_Pictures::sharpAtScaleTwo()
{
    QFETCH(QString, button);
    Wizard wizard;
    TForm1 &form = wizard.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 2.0);

    auto *control = form.findChild<QAbstractButton *>(button);
    QVERIFY(control);
    const QSize logical = control->iconSize();
    QVERIFY(!logical.isEmpty());
    const QPixmap picture = control->icon().pixmap(logical, control->devicePixelRatio());
    QCOMPARE(picture.size(), logical * 2);
    QCOMPARE(picture.deviceIndependentSize().toSize(), logical);
    // Something is drawn, and not only at the edges: a picture, not an empty square.
    const QImage image = picture.toImage();
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0);
    // A disabled button shows its picture as the style shows such pictures, as sharp.
    const QPixmap disabled =
        control->icon().pixmap(logical, control->devicePixelRatio(), QIcon::Disabled);
    QCOMPARE(disabled.size(), logical * 2);
    QVERIFY(disabled.toImage() != image);
    VERIFY_DIALOGS(wizard.dialogs);
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_Pictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "Wizard.h"
#include "tst_pictures.moc"
