// SPDX-License-Identifier: MIT

#include "Pictures.h"
#include "Program.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

// Writes the installed icons from the drawing the program shows as its window icon, so the
// menu, the software centre and the window all show one picture:
//     iconfiles <folder> <id> <size>...
// puts <folder>/hicolor/<size>x<size>/apps/<id>.png for each size and the scalable
// <folder>/hicolor/scalable/apps/<id>.svg. Only images and a file are painted, so no display
// is needed.
namespace {

bool fail(const QString &message)
{
    std::fprintf(stderr, "iconfiles: %s\n", qPrintable(message));
    return false;
}

// The path of an icon file in its size's folder, which is made where it is missing; empty,
// with the folder named on the error output, where it cannot be made.
QString iconPath(const QDir &folder, const QString &size, const QString &file)
{
    const QString dir = QStringLiteral("hicolor/%1/apps").arg(size);
    if (!folder.mkpath(dir)) {
        fail("Cannot create file " + folder.filePath(dir));
        return {};
    }
    return folder.filePath(dir + QLatin1Char('/') + file);
}

bool writePng(const QDir &folder, const QString &id, int size)
{
    const QString side = QString::number(size);
    const QString path = iconPath(folder, side + QLatin1Char('x') + side, id + ".png");
    if (path.isEmpty())
        return false;
    if (!Pictures::globeImage(size).save(path, "PNG"))
        return fail("Cannot create file " + path);
    return true;
}

bool writeSvg(const QDir &folder, const QString &id)
{
    const QString path = iconPath(folder, QStringLiteral("scalable"), id + ".svg");
    if (path.isEmpty())
        return false;
    // The drawing's own grid of 32 units, shown at 128 pixels by a viewer that takes no size.
    constexpr int Units = 32;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setTitle(Program::Name);
    svg.setDescription(QString());
    svg.setViewBox(QRect(0, 0, Units, Units));
    svg.setSize(QSize(128, 128));
    svg.setResolution(96);
    QPainter painter;
    if (!painter.begin(&svg))
        return fail("Cannot create file " + path);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture has no text, but the file names the painter's font on every group; without an
    // application the default font has no size, which would be written as a negative one.
    painter.setFont(QFont(QStringLiteral("sans-serif"), 12));
    Pictures::paintGlobe(painter, Units);
    return painter.end() || fail("Stream write error");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return fail("usage: iconfiles <folder> <id> <size>..."), 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString id = QString::fromLocal8Bit(argv[2]);
    if (!folder.mkpath(QStringLiteral(".")))
        return fail("Cannot create file " + folder.path()), 1;
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int size = QByteArray(argv[i]).toInt(&isNumber);
        if (!isNumber || size <= 0)
            return fail(QStringLiteral("not a size: ") + argv[i]), 2;
        if (!writePng(folder, id, size))
            return 1;
    }
    return writeSvg(folder, id) ? 0 : 1;
}
