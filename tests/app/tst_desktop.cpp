#include <QtTest>

// Desktop integration: `cmake --install` puts the menu entry, the software-centre metainfo and
// the icon in place under the program's id, and the desktop's own validators accept them.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installed_data();
    void installed();
    void validators_data();
    void validators();
    void entriesAgree();

private:
    QString installedPath(const QString &relative) const { return m_prefix.filePath(relative); }
    static QString appId() { return QStringLiteral(VANTREL_APP_ID); }
    static QString readAll(const QString &path);

    QTemporaryDir m_prefix;
};

void TestDesktop::initTestCase()
{
    const QString buildDir = qEnvironmentVariable("VANTREL_BUILD_DIR");
    QVERIFY2(!buildDir.isEmpty(), "VANTREL_BUILD_DIR is not set");
    QVERIFY(m_prefix.isValid());

    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(VANTREL_CMAKE),
                  {"--install", buildDir, "--prefix", m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestDesktop::installed_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("menu entry") << "share/applications/" + appId() + ".desktop";
    QTest::newRow("metainfo") << "share/metainfo/" + appId() + ".metainfo.xml";
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/" + appId() + ".svg";
    QTest::newRow("program") << QStringLiteral("bin/" VANTREL_PROGRAM_NAME);
}

void TestDesktop::installed()
{
    QFETCH(QString, path);
    const QFileInfo file(installedPath(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
}

void TestDesktop::validators_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop-file-validate")
        << "desktop-file-validate"
        << QStringList{installedPath("share/applications/" + appId() + ".desktop")};
    QTest::newRow("appstreamcli") << "appstreamcli"
                                  << QStringList{"validate", "--no-net",
                                                 installedPath("share/metainfo/" + appId() +
                                                               ".metainfo.xml")};
}

void TestDesktop::validators()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    const QString program = QStandardPaths::findExecutable(tool);
    QVERIFY2(!program.isEmpty(), qPrintable(tool + " is not installed"));

    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(program, arguments);
    QVERIFY(check.waitForFinished(60000));
    const QByteArray output = check.readAll();
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             output.constData());
    // Warnings count too: a clean file gives desktop-file-validate nothing to say, and leaves
    // appstreamcli with notes at most.
    QVERIFY2(!output.contains("warning") && !output.contains("error") && !output.contains("W:") &&
                 !output.contains("E:"),
             output.constData());
}

QString TestDesktop::readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The three files name one another by the id: the menu entry starts the installed program and
// shows the installed icon, and the metainfo launches the menu entry.
void TestDesktop::entriesAgree()
{
    const QString entry = readAll(installedPath("share/applications/" + appId() + ".desktop"));
    const QStringList lines = entry.split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Name=HTML Vantrel")));
    QVERIFY(lines.contains("Icon=" + appId()));
    QVERIFY(lines.contains(QStringLiteral("Exec=" VANTREL_PROGRAM_NAME)));

    const QString metainfo = readAll(installedPath("share/metainfo/" + appId() + ".metainfo.xml"));
    QXmlStreamReader xml(metainfo);
    QString id, launchable, binary;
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
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, appId());
    QCOMPARE(launchable, appId() + ".desktop");
    QCOMPARE(binary, QStringLiteral(VANTREL_PROGRAM_NAME));

    QXmlStreamReader icon(
        readAll(installedPath("share/icons/hicolor/scalable/apps/" + appId() + ".svg")));
    QVERIFY(icon.readNextStartElement());
    QCOMPARE(icon.name(), QLatin1String("svg"));
    while (!icon.atEnd())
        icon.readNext();
    QVERIFY2(!icon.hasError(), qPrintable(icon.errorString()));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
