// SPDX-License-Identifier: MIT

#include "Command.h"

#include <QtTest>

// The Debian package that `make package` makes: CPack builds it from the install rules into a
// folder of the test's own, and dpkg-deb and lintian read it as a distribution would.
class tst_Package : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holds_data();
    void holds();
    void control_data();
    void control();
    void dependsOnQtWidgets();
    void binaryIsStripped();
    void uploadLibraryAloneLinksCurl();
    void copyrightIsTheLicence();
    void describesWhatTheProgramDoes_data();
    void describesWhatTheProgramDoes();
    void manualPageTellsFilesAndEnvironment();
    void lintianFindsNoError();

private:
    static QString appId() { return QStringLiteral(VANTREL_APP_ID); }
    QString extracted(const QString &path) const { return m_extracted.filePath(path); }
    QByteArray field(const QString &name) const;

    QTemporaryDir m_output;
    QTemporaryDir m_extracted;
    QString m_deb;
    QStringList m_files;
};

void tst_Package::initTestCase()
{
    const QString buildDir = qEnvironmentVariable("VANTREL_BUILD_DIR");
    QVERIFY2(!buildDir.isEmpty(), "VANTREL_BUILD_DIR is not set");
    QVERIFY(m_output.isValid() && m_extracted.isValid());

    const Command cpack = Command::run(
        QStringLiteral(VANTREL_CPACK),
        {"-G", "DEB", "--config", buildDir + "/CPackConfig.cmake", "-B", m_output.path()}, buildDir,
        240000);
    QVERIFY2(cpack.succeeded(), cpack.output.constData());
    const QStringList debs = QDir(m_output.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = m_output.filePath(debs.first());
    QCOMPARE(debs.first(), "vantrel_" VANTREL_VERSION "_" + field("Architecture") + ".deb");

    const Command list = Command::run("dpkg-deb", {"--contents", m_deb});
    QVERIFY2(list.succeeded(), list.output.constData());
    // Each line ends with the path, "./usr/bin/vantrel".
    for (const QByteArray &line : list.output.split('\n')) {
        const qsizetype path = line.indexOf(" ./");
        if (path >= 0)
            m_files.append(QString::fromUtf8(line.mid(path + 3)));
    }
    const Command extract = Command::run("dpkg-deb", {"--extract", m_deb, m_extracted.path()});
    QVERIFY2(extract.succeeded(), extract.output.constData());
}

QByteArray tst_Package::field(const QString &name) const
{
    return Command::run("dpkg-deb", {"--field", m_deb, name}).output.trimmed();
}

void tst_Package::holds_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "usr/bin/vantrel";
    QTest::newRow("menu entry") << "usr/share/applications/" + appId() + ".desktop";
    QTest::newRow("metainfo") << "usr/share/metainfo/" + appId() + ".metainfo.xml";
    QTest::newRow("scalable icon") << "usr/share/icons/hicolor/scalable/apps/" + appId() + ".svg";
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/").arg(size) + appId() + ".png";
    QTest::newRow("upload library") << QStringLiteral("usr/" VANTREL_UPLOAD_LIBRARY);
    QTest::newRow("licence") << "usr/share/doc/vantrel/copyright";
    QTest::newRow("changelog") << "usr/share/doc/vantrel/changelog.gz";
    QTest::newRow("manual page") << "usr/share/man/man1/vantrel.1.gz";
}

void tst_Package::holds()
{
    QFETCH(QString, path);
    QVERIFY2(m_files.contains(path), qPrintable(m_files.join(QLatin1Char('\n'))));
}

void tst_Package::control_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("package") << "Package" << QByteArray("vantrel");
    QTest::newRow("version") << "Version" << QByteArray(VANTREL_VERSION);
    QTest::newRow("section") << "Section" << QByteArray("web");
    QTest::newRow("homepage") << "Homepage" << QByteArray(VANTREL_PRODUCT_PAGE);
    // A bare desktop gets the opener and a browser for Preview and View page, and Qt's own
    // catalogues for its dialogs in the user's language. The browser is the one the system
    // provides: naming a real one lets apt install it on a system that has none.
    QTest::newRow("recommends") << "Recommends"
                                << QByteArray("xdg-utils, x-www-browser | www-browser, "
                                              "qt6-translations-l10n");
    QTest::newRow("maintainer") << "Maintainer"
                                << QByteArray(
                                       "The HTML Vantrel developers <vantrel@dorvel.example>");
}

void tst_Package::control()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, value);
    QCOMPARE(field(name), value);
}

// The dependencies come from the libraries the binary links, so they name Qt's widget
// library with the version the build used at least; the fonts and the platform plugins the
// program needs and cannot link are added to them.
void tst_Package::dependsOnQtWidgets()
{
    const QByteArray depends = field("Depends");
    QVERIFY2(QRegularExpression(QStringLiteral("(^|, )libqt6widgets6 \\(>= 6\\.[0-9.]+\\)"))
                 .match(QString::fromUtf8(depends))
                 .hasMatch(),
             depends.constData());
    QVERIFY2(depends.contains("fonts-liberation"), depends.constData());
    QVERIFY2(depends.contains("fonts-dejavu-core"), depends.constData());
    QVERIFY2(depends.contains("qt6-qpa-plugins"), depends.constData());
}

void tst_Package::binaryIsStripped()
{
    const Command sections =
        Command::run("readelf", {"--section-headers", extracted("usr/bin/vantrel")});
    QVERIFY2(sections.succeeded(), sections.output.constData());
    QVERIFY(sections.output.contains(".text"));
    QVERIFY2(!sections.output.contains(".symtab") && !sections.output.contains(".debug_"),
             sections.output.constData());
}

// The program loads the upload library from where the package puts it, on the first upload;
// only that library links libcurl, libssh and libgit2, so the package depends on them through
// it. Neither names a folder of the build to look for libraries in.
void tst_Package::uploadLibraryAloneLinksCurl()
{
    const Command program = Command::run("readelf", {"--dynamic", extracted("usr/bin/vantrel")});
    const Command library = Command::run(
        "readelf", {"--dynamic", extracted(QStringLiteral("usr/" VANTREL_UPLOAD_LIBRARY))});
    QVERIFY2(program.succeeded(), program.output.constData());
    QVERIFY2(library.succeeded(), library.output.constData());
    for (const char *linked : {"libcurl", "libssh.", "libgit2"}) {
        QVERIFY2(!program.output.contains(linked), program.output.constData());
        QVERIFY2(library.output.contains(QByteArray("Shared library: [") + linked),
                 library.output.constData());
    }
    for (const QByteArray &elf : {program.output, library.output})
        QVERIFY2(!elf.contains("RPATH") && !elf.contains("RUNPATH"), elf.constData());
    for (const char *package : {"libcurl", "libssh-4", "libgit2"})
        QVERIFY2(field("Depends").contains(package), field("Depends").constData());
    // A private library asks for no ldconfig run.
    const Command control = Command::run("dpkg-deb", {"--info", m_deb});
    QVERIFY2(!control.output.contains("postinst"), control.output.constData());
}

void tst_Package::copyrightIsTheLicence()
{
    QFile copyright(extracted("usr/share/doc/vantrel/copyright"));
    QFile licence(qEnvironmentVariable("VANTREL_SOURCE_DIR") + "/LICENSE");
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QByteArray text = copyright.readAll();
    QCOMPARE(text, licence.readAll());
    QVERIFY(text.startsWith("MIT License\n"));
    QVERIFY(text.contains("Copyright (c) 2026 The HTML Vantrel developers\n"));
}

void tst_Package::describesWhatTheProgramDoes_data()
{
    QTest::addColumn<QString>("description"); // what the package manager or software centre shows
    QTest::addColumn<QStringList>("tells");
    QTest::addColumn<QStringList>("languages");
    const QStringList features{"Preview", "opened again", "Put on the Web", "phones"};
    const QStringList languages{"English", "German", "French", "Spanish"};
    QTest::newRow("package") << QString::fromUtf8(field("Description")) << features << languages;

    QFile metainfo(extracted("usr/share/metainfo/" + appId() + ".metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QMap<QString, QString> described; // the description's paragraphs by their language
    QXmlStreamReader xml(&metainfo);
    bool inDescription = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("description"))
            inDescription = true;
        else if (xml.isEndElement() && xml.name() == QLatin1String("description"))
            inDescription = false;
        else if (inDescription && xml.isStartElement() && xml.name() == QLatin1String("p")) {
            const QString language = xml.attributes().value("xml:lang").toString();
            described[language] += xml.readElementText().simplified() + u' ';
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QTest::newRow("metainfo") << described.value({}) << features << languages;
    QTest::newRow("metainfo, German")
        << described.value("de")
        << QStringList{"„Vorschau“", "wieder geöffnet", "„Ins Web stellen“", "Handys"}
        << QStringList{"Deutsch", "Englisch", "Französisch", "Spanisch"};
    QTest::newRow("metainfo, French") << described.value("fr")
                                      << QStringList{"«\u00A0Aperçu\u00A0»", "rouverte",
                                                     "«\u00A0Mettre en ligne\u00A0»", "mobile"}
                                      << QStringList{"français", "allemand", "anglais", "espagnol"};
    QTest::newRow("metainfo, Spanish")
        << described.value("es")
        << QStringList{"«Vista previa»", "abrirse de nuevo", "«Subir a la web»", "móvil"}
        << QStringList{"español", "alemán", "francés", "inglés"};
}

// Beside building the page, the descriptions say what a user looks for before installing:
// the preview, reopening a page, putting it on the Web, phones and the languages.
void tst_Package::describesWhatTheProgramDoes()
{
    QFETCH(QString, description);
    QFETCH(QStringList, tells);
    QFETCH(QStringList, languages);
    for (const QString &told : tells + languages)
        QVERIFY2(description.simplified().contains(told.simplified()),
                 qPrintable(told + QStringLiteral(" not in: ") + description));
}

// The manual page says what the program reads and writes outside the user's own documents,
// and which environment it follows; every variable the program itself reads is among them.
void tst_Package::manualPageTellsFilesAndEnvironment()
{
    const Command man = Command::run("gzip", {"-dc", extracted("usr/share/man/man1/vantrel.1.gz")});
    QVERIFY2(man.succeeded(), man.output.constData());
    const QString page = QString::fromUtf8(man.output);
    const qsizetype files = page.indexOf(QLatin1String("\n.SH FILES\n"));
    const qsizetype environment = page.indexOf(QLatin1String("\n.SH ENVIRONMENT\n"));
    QVERIFY2(files > 0 && environment > files, qPrintable(page));
    const QString filesSection = page.mid(files, environment - files);
    const QString environmentSection =
        page.mid(environment, page.indexOf("\n.SH ", environment + 1) - environment);
    for (const char *file : {"vantrel/vantrel.conf", "~/.ssh/known_hosts", "~/.ssh/id_ed25519",
                             "$XDG_RUNTIME_DIR/vantrel-"})
        QVERIFY2(filesSection.contains(QLatin1String(file)), file);
    QVERIFY2(filesSection.contains(QLatin1String("appended")), qPrintable(filesSection));

    QStringList variables{"LANGUAGE", "LC_ALL",          "LC_MESSAGES", "LANG",
                          "HOME",     "XDG_CONFIG_HOME", "DISPLAY",     "WAYLAND_DISPLAY"};
    static const QRegularExpression read(
        QStringLiteral(R"re(q(?:getenv|EnvironmentVariable\w*)\("([A-Za-z_]+)"\))re"));
    for (const char *folder : {"app", "wizard", "generator", "publish", "toolkit"}) {
        QDirIterator sources(qEnvironmentVariable("VANTREL_SOURCE_DIR") + u'/' +
                                 QLatin1String(folder),
                             {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile source(sources.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            for (const QRegularExpressionMatch &match :
                 read.globalMatch(QString::fromUtf8(source.readAll())))
                variables << match.captured(1);
        }
    }
    QVERIFY(variables.contains("XDG_RUNTIME_DIR") && variables.contains("TMPDIR"));
    for (const QString &variable : std::as_const(variables))
        QVERIFY2(QRegularExpression("\\b" + variable + "\\b").match(environmentSection).hasMatch(),
                 qPrintable(variable));
}

// Errors, and any sign of a missing hardening flag: a warning such as the missing manual page is
// no fault of the package.
void tst_Package::lintianFindsNoError()
{
    const Command lintian =
        Command::run("lintian", {"--no-tag-display-limit", "--display-info", m_deb}, {}, 240000);
    QVERIFY2(lintian.exitCode >= 0, lintian.output.constData());
    QVERIFY2(!lintian.output.contains("E: "), lintian.output.constData());
    QVERIFY2(lintian.succeeded(), lintian.output.constData());
    // Built with Debian's hardening flags, no tag of any level names one missing. A build with
    // the sanitizers goes without them.
    if (!VANTREL_HARDENED)
        QSKIP("this build has no hardening flags (a build with the sanitizers)");
    QVERIFY2(!lintian.output.contains("hardening-"), lintian.output.constData());
}

QTEST_MAIN(tst_Package)
#include "tst_package.moc"
