// SPDX-License-Identifier: MIT

#include "ErrorOf.h"
#include "Errors.h"
#include "PhonePhotos.h"
#include "TestFiles.h"
#include "WebPicture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

// Pictures made quick to load, as Finish and the preview write them beside the page: what the
// written file holds (its size, its pixels upright, its kind, no metadata), when the source
// goes as it is, and that nothing is left by a damaged picture or a Cancel.
class tst_WebPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void phonePhoto();
    void sources_data();
    void sources();
    void coloursOfAnotherProfileBecomeSrgb();
    void cmykJpegBecomesRgb();
    void damagedPictureIsRefused_data();
    void damagedPictureIsRefused();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void sourceBesideThePageIsNeverWritten();

private:
    QString source(const QString &name) const { return m_dir->filePath("pics/" + name); }
    QString document() const { return m_dir->filePath(QStringLiteral("doc/")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QImage decoded(const QByteArray &bytes)
{
    QImage image;
    image.loadFromData(bytes);
    return image;
}

// A GIF of one pixel in two frames, looping: an animation, which Qt would read as its first
// frame alone.
QByteArray animatedGif()
{
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    gif.append("\xFF\x00\x00\x00\x00\xFF", 6); // red and blue
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const char colour : {'\x00', '\x01'}) {
        gif.append("\x21\xF9\x04\x00\x32\x00\x00\x00", 8); // half a second each
        gif.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        // Codes of 3 bits: clear, the colour, end.
        gif.append("\x02\x02", 2);
        gif.append(colour == '\x00' ? "\x44\x01" : "\x4C\x01", 2);
        gif.append('\x00');
    }
    gif.append('\x3B');
    return gif;
}

QByteArray written(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// A CMYK JPEG of one colour, as a print shop or a scanner writes it, with Adobe's marker: its
// values stored as Adobe's programs store them, inverted (255 is no ink).
QByteArray cmykJpeg(const QSize &size, const std::array<uchar, 4> &inverted)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &out, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uchar> row(size_t(size.width()) * 4);
    for (int x = 0; x < size.width(); ++x)
        std::copy(inverted.begin(), inverted.end(), row.begin() + x * 4);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(length));
    std::free(out);
    return bytes;
}

// The number of colour components of a JPEG, from its frame header.
int jpegComponents(const QByteArray &bytes)
{
    qsizetype at = 2;
    while (at + 10 <= bytes.size() && uchar(bytes[at]) == 0xFF) {
        const uchar marker = uchar(bytes[at + 1]);
        if (marker >= 0xC0 && marker <= 0xC2)
            return uchar(bytes[at + 9]);
        at += 2 + (uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]));
    }
    return 0;
}

bool near(QRgb colour, const QColor &expected, int tolerance)
{
    return std::abs(qRed(colour) - expected.red()) <= tolerance &&
           std::abs(qGreen(colour) - expected.green()) <= tolerance &&
           std::abs(qBlue(colour) - expected.blue()) <= tolerance;
}

} // namespace

void tst_WebPicture::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("pics"));
    QVERIFY(QDir(m_dir->path()).mkpath("doc"));
}

// A phone's photo: 4032 by 3024 pixels stored, shown turned by its orientation tag, with the
// place, the maker and the serial number in it.
void tst_WebPicture::phonePhoto()
{
    const QImage upright = PhonePhotos::scene(QSize(3024, 4032));
    const QString photo = source(QStringLiteral("IMG_0001.JPG"));
    QCOMPARE(PhonePhotos::writePhoneJpeg(photo, upright, true), QString());
    QVERIFY(PhonePhotos::revealingTags(photo).contains("EXIF:SerialNumber"));
    const QByteArray before = TestFiles::read(photo);

    const WebPicture::Made made = WebPicture::make(photo, WebPicture::PictureSide);
    WebPicture::write(made, photo, document());

    const QString copy = document() + QStringLiteral("IMG_0001.JPG");
    const QByteArray after = TestFiles::read(copy);
    QCOMPARE(made.size, QSize(1200, 1600));
    QCOMPARE(QImageReader(copy).size(), QSize(1200, 1600));
    QCOMPARE(QImageReader(copy).format(), QByteArray("jpeg"));
    QVERIFY2(after.size() * 10 <= before.size(),
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(after.size()).arg(before.size())));
    const QImage reference =
        upright.scaled(QSize(1200, 1600), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double psnr = PhonePhotos::psnr(decoded(after), reference);
    QVERIFY2(psnr >= 30, qPrintable(QString::number(psnr)));
    QCOMPARE(PhonePhotos::revealingTags(copy), QStringList());
    QCOMPARE(PhonePhotos::jpegSegments(after), QStringList{"APP0"});
    QCOMPARE(TestFiles::read(photo), before);
}

void tst_WebPicture::sources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: a phone's JPEG of `scene`, turned
    QTest::addColumn<QImage>("scene");
    QTest::addColumn<int>("side");
    QTest::addColumn<QByteArray>("format"); // the kind of what is written
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("asItIs");

    const int picture = WebPicture::PictureSide;
    const QImage wide = PhonePhotos::scene(QSize(3000, 2000));
    QTest::newRow("JPEG upright, large")
        << "wide.jpg" << written(wide, "jpeg", 95) << wide << picture << QByteArray("jpeg")
        << QSize(1600, 1067) << false;
    const QImage small = PhonePhotos::scene(QSize(300, 400));
    QTest::newRow("JPEG turned and tagged, small")
        << "small.jpg" << QByteArray() << small << picture << QByteArray("jpeg") << QSize(300, 400)
        << false;
    const QImage tiny = PhonePhotos::scene(QSize(200, 100));
    QTest::newRow("JPEG already small, nothing to strip")
        << "tiny.jpg" << written(tiny, "jpeg", 50) << tiny << picture << QByteArray("jpeg")
        << QSize(200, 100) << true;

    QImage clear(2400, 1200, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    {
        QPainter painter(&clear);
        painter.fillRect(QRect(0, 0, 480, 240), QColor(220, 20, 20));
        painter.fillRect(QRect(1200, 0, 1200, 1200), QColor(0, 0, 255, 128));
    }
    QTest::newRow("PNG with transparency")
        << "clear.png" << written(clear, "png") << clear << picture << QByteArray("png")
        << QSize(1600, 800) << false;
    QImage signedPng = tiny;
    signedPng.setText(QStringLiteral("Author"), QStringLiteral("Someone at home"));
    QTest::newRow("PNG small with a text")
        << "signed.png" << written(signedPng, "png") << tiny << picture << QByteArray("png")
        << QSize(200, 100) << false;
    const QImage plainPng = PhonePhotos::scene(QSize(120, 80));
    QTest::newRow("PNG small, nothing to strip")
        << "plain.png" << written(plainPng, "png") << plainPng << picture << QByteArray("png")
        << QSize(120, 80) << true;
    QTest::newRow("animated GIF") << "moving.gif" << animatedGif() << QImage() << picture
                                  << QByteArray("gif") << QSize(1, 1) << true;
    QTest::newRow("a file of another kind")
        << "notes.txt" << QByteArray("Not a picture at all.\n") << QImage() << picture
        << QByteArray() << QSize() << true;
    QTest::newRow("an empty file")
        << "empty.gif" << QByteArray("") << QImage() << picture << QByteArray() << QSize() << true;
    const QImage band = PhonePhotos::scene(QSize(4000, 1000));
    QTest::newRow("background image")
        << "band.jpg" << written(band, "jpeg", 95) << band << int(WebPicture::BackgroundSide)
        << QByteArray("jpeg") << QSize(1920, 480) << false;
    QTest::newRow("PNG named as a JPEG")
        << "really-png.jpg" << written(clear, "png") << clear << picture << QByteArray("png")
        << QSize(1600, 800) << false;
}

// Each kind of source: what is written beside the page, and when the source goes as it is.
void tst_WebPicture::sources()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, scene);
    QFETCH(int, side);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, asItIs);
    const QString path = source(name);
    if (bytes.isNull())
        QCOMPARE(PhonePhotos::writePhoneJpeg(path, scene, true), QString());
    else
        QVERIFY(TestFiles::write(path, bytes));
    const QByteArray before = TestFiles::read(path);

    const WebPicture::Made made = WebPicture::make(path, side);
    WebPicture::write(made, path, document());
    const QString copy = document() + name;
    const QByteArray after = TestFiles::read(copy);

    QCOMPARE(made.bytes.has_value(), !asItIs);
    QCOMPARE(after == before, asItIs);
    QCOMPARE(made.size, size);
    QCOMPARE(WebPicture::shownSize(copy), size);
    QCOMPARE(QImageReader::imageFormat(copy), format);
    QCOMPARE(TestFiles::read(path), before);
    if (asItIs)
        return;
    QCOMPARE(PhonePhotos::revealingTags(copy), QStringList());
    if (format == "jpeg")
        QCOMPARE(PhonePhotos::jpegSegments(after), QStringList{"APP0"});
    // Upright and scaled as a browser would show the source: the red block stays top left.
    const QImage shown = decoded(after);
    const QImage reference = scene.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double psnr = PhonePhotos::psnr(shown, reference);
    QVERIFY2(psnr >= 30, qPrintable(QString::number(psnr)));
    QCOMPARE(shown.hasAlphaChannel(), scene.hasAlphaChannel());
    if (scene.hasAlphaChannel())
        QCOMPARE(qAlpha(shown.pixel(size.width() - 1, size.height() - 1)), 128);
}

// A photo whose file names a wider profile (Adobe RGB) is written in sRGB, which a browser
// takes a file without a profile to be in: its colours look as they did.
void tst_WebPicture::coloursOfAnotherProfileBecomeSrgb()
{
    const QColor colour(90, 160, 60);
    QImage flat(64, 48, QImage::Format_RGB32);
    flat.fill(colour);
    const QString path = source(QStringLiteral("wide-gamut.jpg"));
    QCOMPARE(PhonePhotos::writePhoneJpeg(path, flat, false,
                                         QColorSpace(QColorSpace::AdobeRgb).iccProfile()),
             QString());
    QVERIFY(PhonePhotos::revealingTags(path).contains("ICC_Profile:ProfileDescription"));
    const QColor expected = QColorSpace(QColorSpace::AdobeRgb)
                                .transformationToColorSpace(QColorSpace::SRgb)
                                .map(colour);
    QVERIFY2(!near(colour.rgb(), expected, 8), "the profile makes too little difference to tell");

    const WebPicture::Made made = WebPicture::make(path, WebPicture::PictureSide);
    QVERIFY(made.bytes);
    QCOMPARE(PhonePhotos::jpegSegments(*made.bytes), QStringList{"APP0"});
    const QImage shown = decoded(*made.bytes);
    QVERIFY(!shown.colorSpace().isValid());
    QVERIFY2(near(shown.pixel(32, 24), expected, 4),
             qPrintable(QColor(shown.pixel(32, 24)).name() + " for " + expected.name()));
}

// A CMYK JPEG, which some browsers show wrongly, is written as an RGB one of the same colours.
void tst_WebPicture::cmykJpegBecomesRgb()
{
    const QString path = source(QStringLiteral("print.jpg"));
    const QByteArray cmyk = cmykJpeg(QSize(80, 60), {255, 0, 0, 255}); // red: magenta and yellow
    QVERIFY(TestFiles::write(path, cmyk));
    QCOMPARE(jpegComponents(cmyk), 4);

    const WebPicture::Made made = WebPicture::make(path, WebPicture::PictureSide);
    QVERIFY(made.bytes);
    QCOMPARE(made.size, QSize(80, 60));
    QCOMPARE(jpegComponents(*made.bytes), 3);
    QCOMPARE(PhonePhotos::jpegSegments(*made.bytes), QStringList{"APP0"});
    const QImage shown = decoded(*made.bytes);
    QVERIFY2(near(shown.pixel(40, 30), QColor(255, 0, 0), 12),
             qPrintable(QColor(shown.pixel(40, 30)).name()));
}

void tst_WebPicture::damagedPictureIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray jpeg = written(PhonePhotos::scene(QSize(64, 64)), "jpeg", 90);
    QByteArray broken = jpeg.left(20);
    broken.append(QByteArray(2000, '\x5A'));
    QTest::newRow("JPEG broken after its header") << "broken.jpg" << broken;
    const QByteArray png = written(PhonePhotos::scene(QSize(64, 64)), "png");
    QTest::newRow("PNG cut in its header") << "cut.png" << png.left(20);
    QTest::newRow("bytes named as a JPEG") << "noise.JPG" << TestFiles::pattern(5000);
}

// A JPEG or PNG that cannot be read is said so by its path, and nothing is written.
void tst_WebPicture::damagedPictureIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = source(name);
    QVERIFY(TestFiles::write(path, bytes));
    QCOMPARE(errorOf([&] {
                 WebPicture::write(WebPicture::make(path, WebPicture::PictureSide), path,
                                   document());
             }),
             QStringLiteral("Cannot read the picture ") + path);
    QCOMPARE(TestFiles::entries(document()), QStringList());
    QCOMPARE(TestFiles::read(path), bytes);
}

void tst_WebPicture::cancelLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("answers"); // the progress calls answered Yes before the Cancel
    const QByteArray photo = written(PhonePhotos::scene(QSize(2000, 1500)), "jpeg", 95);
    QTest::newRow("made, while the source is read") << "photo.jpg" << photo << 0;
    QTest::newRow("made, before it is written") << "photo.jpg" << photo << 1000;
    QTest::newRow("as it is, while it is copied") << "moving.gif" << animatedGif() << 0;
}

// A Cancel at any point of the work leaves nothing beside the page, as a copy's does.
void tst_WebPicture::cancelLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, answers);
    const QString path = source(name);
    QVERIFY(TestFiles::write(path, bytes));
    int calls = 0;
    const CopyProgress reading = [&](qint64, qint64) { return calls++ < answers; };
    const CopyProgress cancel = [](qint64, qint64) { return false; };
    try {
        const WebPicture::Made made = WebPicture::make(path, WebPicture::PictureSide, reading);
        WebPicture::write(made, path, document(), cancel);
        QFAIL("the work was not stopped");
    } catch (const EAbort &) {
    }
    QCOMPARE(TestFiles::entries(document()), QStringList());
    QCOMPARE(TestFiles::read(path), bytes);
}

// A picture chosen from the page's own folder is the file beside the page: it is never
// written, not even with what was made of it.
void tst_WebPicture::sourceBesideThePageIsNeverWritten()
{
    const QString path = document() + QStringLiteral("IMG_0002.JPG");
    QCOMPARE(PhonePhotos::writePhoneJpeg(path, PhonePhotos::scene(QSize(1800, 2400)), true),
             QString());
    const QByteArray before = TestFiles::read(path);
    const WebPicture::Made made = WebPicture::make(path, WebPicture::PictureSide);
    QVERIFY(made.bytes);
    WebPicture::write(made, path, document());
    QCOMPARE(TestFiles::read(path), before);
    QCOMPARE(TestFiles::entries(document()), QStringList{"IMG_0002.JPG"});
}

QTEST_GUILESS_MAIN(tst_WebPicture)
#include "tst_webpicture.moc"
