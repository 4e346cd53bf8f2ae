// SPDX-License-Identifier: MIT

#include "Pictures.h"
#include "StartUp.h"
#include "TestFiles.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

// Desktop integration: `cmake --install` puts the menu entry, the software-centre metainfo and
// the icons in place under the program's id, and the desktop's own validators accept them.
class tst_Desktop : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests. They all read the tree it installs, and if
    // it fails they are not run.
    void initTestCase();
    void installed_data();
    void installed();
    void validators_data();
    void validators();
    void entriesAgree();
    void iconsAreTheWindowIcon_data();
    void iconsAreTheWindowIcon();
    void metainfoNamesLicenceAndVersion();
    void speaksEveryLanguage_data();
    void speaksEveryLanguage();
    void iconWriterNamesWhatItCannotCreate_data();
    void iconWriterNamesWhatItCannotCreate();

private:
    QString installedPath(const QString &relative) const { return m_prefix.filePath(relative); }
    static QString appId() { return QStringLiteral(VANTREL_APP_ID); }
    static QString readAll(const QString &path);
    // Both %1 are replaced by the one argument, so 16 gives share/icons/hicolor/16x16/apps/
    // followed by the id and ".png".
    static QString pngIcon(int size)
    {
        return QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + appId() + ".png";
    }

    // The install prefix shared by the tests. The folder is removed from disk when the test object
    // is destroyed.
    QTemporaryDir m_prefix;
};

// Installs the finished build into m_prefix with the same CMake command a packager would run, so
// the tests see the installed files and not those in the source or build tree. The build folder
// comes from the environment, and without it the whole test fails.
void tst_Desktop::initTestCase()
{
    const QString buildDir = qEnvironmentVariable("VANTREL_BUILD_DIR");
    QVERIFY2(!buildDir.isEmpty(), "VANTREL_BUILD_DIR is not set");
    QVERIFY(m_prefix.isValid());

    QProcess install;
    // Both streams are merged so that the failure message below holds the installer's errors as
    // well as its progress.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(VANTREL_CMAKE),
                  {"--install", buildDir, "--prefix", m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

// Lists each path relative to the prefix. The icon sizes are repeated in
// iconsAreTheWindowIcon_data(), so a size added to one list belongs in the other too.
void tst_Desktop::installed_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("menu entry") << "share/applications/" + appId() + ".desktop";
    QTest::newRow("metainfo") << "share/metainfo/" + appId() + ".metainfo.xml";
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/" + appId() + ".svg";
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size))) << pngIcon(size);
    QTest::newRow("program") << QStringLiteral("bin/" VANTREL_PROGRAM_NAME);
}

void tst_Desktop::installed()
{
    QFETCH(QString, path);
    const QFileInfo file(installedPath(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
    // An icon in a folder named after a size has that size.
    const QRegularExpression sized(QStringLiteral("/(\\d+)x\\1/apps/"));
    // The \1 in the pattern demands the same number on both sides of the x: "/48x48/apps/" matches
    // and captures 48. The scalable icon, the menu entry and the program do not match and skip
    // this check.
    if (const QRegularExpressionMatch match = sized.match(path); match.hasMatch()) {
        const int side = match.captured(1).toInt();
        // A file that cannot be read as a picture gives a null image of size 0x0, so it fails here
        // as well.
        QCOMPARE(QImage(file.filePath()).size(), QSize(side, side));
    }
}

void tst_Desktop::validators_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop-file-validate")
        << "desktop-file-validate"
        << QStringList{installedPath("share/applications/" + appId() + ".desktop")};
    // --no-net keeps the check independent of a network connection: links in the metainfo are not
    // tried.
    QTest::newRow("appstreamcli") << "appstreamcli"
                                  << QStringList{"validate", "--no-net",
                                                 installedPath("share/metainfo/" + appId() +
                                                               ".metainfo.xml")};
}

void tst_Desktop::validators()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    const QString program = QStandardPaths::findExecutable(tool);
    // A missing validator fails the test rather than skipping it, so an unchecked file cannot pass
    // unnoticed.
    QVERIFY2(!program.isEmpty(), qPrintable(tool + " is not installed"));

    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(program, arguments);
    QVERIFY(check.waitForFinished(60000));
    // Kept in a variable because readAll() empties the process's buffer, and the output is needed
    // by both checks below.
    const QByteArray output = check.readAll();
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             output.constData());
    // Warnings count too: a clean file gives desktop-file-validate nothing to say, and leaves
    // appstreamcli with notes at most.
    QVERIFY2(!output.contains("warning") && !output.contains("error") && !output.contains("W:") &&
                 !output.contains("E:"),
             output.constData());
}

QString tst_Desktop::readAll(const QString &path)
{
    return QString::fromUtf8(TestFiles::read(path));
}

// The three files name one another by the id: the menu entry starts the installed program and
// shows the installed icon, and the metainfo launches the menu entry.
void tst_Desktop::entriesAgree()
{
    const QString entry = readAll(installedPath("share/applications/" + appId() + ".desktop"));
    // Split into lines so that each entry must match a whole line: "Name=HTML Vantrel" is not
    // satisfied by a longer name or by a translated key such as "Name[de]=".
    const QStringList lines = entry.split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Name=HTML Vantrel")));
    QVERIFY(lines.contains("Icon=" + appId()));
    QVERIFY(lines.contains(QStringLiteral("Exec=" VANTREL_PROGRAM_NAME)));

    const QString metainfo = readAll(installedPath("share/metainfo/" + appId() + ".metainfo.xml"));
    QXmlStreamReader xml(metainfo);
    QString id, launchable, binary;
    // Visits the start elements at any depth. readElementText() moves on to the matching end tag,
    // and if a name occurs more than once the last text is the one kept.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("id"))
            id = xml.readElementText();
        else if (xml.name() == QLatin1String("launchable"))
            launchable = xml.readElementText();
        else if (xml.name() == QLatin1String("binary"))
            binary = xml.readElementText();
    }
    // atEnd() is also true after a parse error, so without this a broken file would simply look
    // like one that ended early.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, appId());
    QCOMPARE(launchable, appId() + ".desktop");
    QCOMPARE(binary, QStringLiteral(VANTREL_PROGRAM_NAME));

    QXmlStreamReader icon(
        readAll(installedPath("share/icons/hicolor/scalable/apps/" + appId() + ".svg")));
    // Moves to the root element, which must be svg; the loop then goes through what lies inside
    // it.
    QVERIFY(icon.readNextStartElement());
    QCOMPARE(icon.name(), QLatin1String("svg"));
    while (!icon.atEnd()) {
        // A negative font size makes the file invalid for stricter readers than Qt's.
        if (icon.readNext() == QXmlStreamReader::StartElement &&
            icon.attributes().hasAttribute(QLatin1String("font-size")))
            QVERIFY(icon.attributes().value(QLatin1String("font-size")).toDouble() > 0);
    }
    QVERIFY2(!icon.hasError(), qPrintable(icon.errorString()));
}

// The installed icons are the drawing the window shows: each PNG is that drawing at its size,
// and the scalable icon, drawn at the same size, differs from it by no more than smoothing.
void tst_Desktop::iconsAreTheWindowIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void tst_Desktop::iconsAreTheWindowIcon()
{
    QFETCH(int, size);
    // Both pictures are brought to one pixel format, since images of different formats could
    // otherwise compare unequal for reasons other than the drawing.
    const QImage drawn = Pictures::globeImage(size).convertToFormat(QImage::Format_ARGB32);
    const QImage png(installedPath(pngIcon(size)));
    // The PNG must match exactly, pixel for pixel; only the scalable icon below is allowed a
    // difference.
    QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), drawn);

    QSvgRenderer svg(installedPath("share/icons/hicolor/scalable/apps/" + appId() + ".svg"));
    QVERIFY(svg.isValid());
    // The drawing is laid out on a square of 32 units, which render() stretches over the whole
    // image whatever its size.
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 32, 32));
    QImage scalable(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, and whatever the drawing leaves uncovered would keep
    // them and count as a difference.
    scalable.fill(Qt::transparent);
    QPainter painter(&scalable);
    svg.render(&painter);
    // Painting has to be finished before the pixels are read.
    painter.end();
    // Adds up the absolute differences of red, green, blue and alpha over all pixels, so that
    // deviations in opposite directions cannot cancel out.
    qint64 difference = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = scalable.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                          qAbs(qBlue(a) - qBlue(b)) + qAbs(qAlpha(a) - qAlpha(b));
        }
    }
    // The mean difference per channel value, on a scale of 0 to 255. At size 16 there are 16 * 16
    // * 4 = 1024 values, so a sum of 512 gives 0.5 and passes, while 1024 gives 1.0 and fails.
    const double perChannel = double(difference) / (size * size * 4);
    QVERIFY2(perChannel < 1.0, qPrintable(QString::number(perChannel)));
}

// The software centre shows the licence and the release the program itself reports.
void tst_Desktop::metainfoNamesLicenceAndVersion()
{
    QXmlStreamReader xml(readAll(installedPath("share/metainfo/" + appId() + ".metainfo.xml")));
    // The release is taken from the version attribute, and only while it is still empty, so the
    // first one in the file counts and older entries after it are ignored.
    QString projectLicense, metadataLicense, release;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("project_license"))
            projectLicense = xml.readElementText();
        else if (xml.name() == QLatin1String("metadata_license"))
            metadataLicense = xml.readElementText();
        else if (xml.name() == QLatin1String("release") && release.isEmpty())
            release = xml.attributes().value(QLatin1String("version")).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(projectLicense, QStringLiteral("MIT"));
    QCOMPARE(metadataLicense, QStringLiteral("MIT"));

    // Sets the version that is read next, so it has to come first. The check for an empty version
    // keeps two missing versions from comparing equal.
    StartUp::nameApplication();
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    QCOMPARE(release, QCoreApplication::applicationVersion());
}

void tst_Desktop::speaksEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The menu shows the entry, and the software centre the description, in each language the
// program speaks: every text of the English has its translation.
void tst_Desktop::speaksEveryLanguage()
{
    QFETCH(QString, language);
    const QStringList lines =
        readAll(installedPath("share/applications/" + appId() + ".desktop")).split(u'\n');
    for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
        // The key as a desktop entry spells it for a language, for example "Name[de]=". The search
        // below also wants at least one character after it, so a key with an empty translation
        // counts as missing.
        const QString translated = QStringLiteral("%1[%2]=").arg(QLatin1String(key), language);
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith(translated) && line.size() > translated.size();
        });
        QVERIFY2(found != lines.end(), qPrintable(translated));
    }

    QXmlStreamReader xml(readAll(installedPath("share/metainfo/" + appId() + ".metainfo.xml")));
    // Counts the texts that are not blank: the comparison adds 1 or 0 to the language's entry.
    QMap<QString, int> summaries, paragraphs; // by language, "" for English
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Read before the text, because readElementText() moves the reader away from the start tag
        // and its attributes. An element without xml:lang gives an empty string, the key for
        // English.
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        if (xml.name() == QLatin1String("summary"))
            summaries[lang] += !xml.readElementText().trimmed().isEmpty();
        else if (xml.name() == QLatin1String("p"))
            paragraphs[lang] += !xml.readElementText().trimmed().isEmpty();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Exactly one summary is expected, so a missing, blank or doubled one fails. value() gives 0
    // for a language that never occurred.
    QCOMPARE(summaries.value(language), 1);
    // Compares the number of paragraphs only: a paragraph added in English fails here until each
    // language has one too, but the wording is not looked at.
    QCOMPARE(paragraphs.value(language), paragraphs.value(QString()));
}

void tst_Desktop::iconWriterNamesWhatItCannotCreate_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("blockerIsFolder");
    QTest::addColumn<QString>("named");
    // A file where a folder must go stops the folder; a folder where the icon must go stops
    // the icon.
    QTest::newRow("folder") << "hicolor" << false << "hicolor/16x16/apps";
    // The icon's own path is taken by a folder, so the folders above it exist and the failure
    // comes only when the file is created.
    QTest::newRow("icon") << "hicolor/16x16/apps/x.png" << true << "hicolor/16x16/apps/x.png";
}

// The build's icon writer fails with the path it could not create, so the builder knows which.
void tst_Desktop::iconWriterNamesWhatItCannotCreate()
{
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsFolder);
    QFETCH(QString, named);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString blockerPath = folder.filePath(blocker);
    // mkpath() also creates the folders above the blocker, while the file of the other row goes
    // directly into the temporary folder, which exists already.
    QVERIFY(blockerIsFolder ? QDir().mkpath(blockerPath)
                            : TestFiles::write(blockerPath, QByteArrayLiteral("not a folder")));

    QProcess writer;
    // Asks for the icon "x" at size 16 below the temporary folder, which leads to
    // hicolor/16x16/apps/x.png, the path that the rows block at different depths.
    writer.start(QStringLiteral(VANTREL_ICONFILES), {folder.path(), QStringLiteral("x"), "16"});
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(writer.readAllStandardError());
    // The whole of stderr is compared, so the message must name the full path of the step that
    // failed and nothing may follow it.
    QCOMPARE(error, "iconfiles: Cannot create file " + folder.filePath(named) + "\n");
}

QTEST_MAIN(tst_Desktop)
#include "tst_desktop.moc"
