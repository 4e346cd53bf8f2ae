// SPDX-License-Identifier: MIT

#include "PreviewServer.h"
#include "RawHttp.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The preview's Web server, asked over real loopback connections with requests written byte
// for byte, as a browser, another user of the machine or a rebinding page would send them.

namespace {

// Begins with the UTF-8 mark, which must reach the reader along with the rest of the bytes. The
// literal is split because the "e" would otherwise be read as part of the hexadecimal escape
// before it.
const QByteArray Page = "\xEF\xBB\xBF<HTML><BODY>Gr\xC3\xBC\xC3\x9F"
                        "e</BODY></HTML>\r\n";
// Larger than many slices, and no multiple of one.
const QByteArray Large = [] {
    // 9437517 bytes, left unset here because the loop fills every one.
    QByteArray bytes(9 * 1024 * 1024 + 333, Qt::Uninitialized);
    // Gives 0, 7, 14 and so on, and 36 * 7 = 252 gives 1. The pattern repeats only every 251
    // bytes, which divides no power of two, so a lost or doubled slice of such a size shifts all
    // that follows and shows in the comparison.
    for (qsizetype k = 0; k < bytes.size(); ++k)
        bytes[k] = char(k * 7 % 251);
    return bytes;
}();

} // namespace

// Starts one server in initTestCase(), gives it a folder and a list of names, and lets the tests
// ask it for files over the loopback address. The tests share that server and its address, so what
// one leaves behind meets the next. Some ask through QTcpSocket's blocking calls, which run no
// event loop, so the server must be able to answer while this thread waits.
class tst_PreviewServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void servesThePreviewsFiles_data();
    void servesThePreviewsFiles();
    void anythingElseIsNotFound_data();
    void anythingElseIsNotFound();
    void stalledReaderHoldsUpNobody();
    void brokenConnectionEndsOnlyItself();
    // Must stay the last test, since Qt Test runs the slots in the order of their declaration and
    // this one destroys the server the others use.
    void nothingAnswersOnceGone();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Has a slash at both ends, so a file name can be added directly.
    QByteArray folderPath() const { return m_address.path(QUrl::FullyEncoded).toLatin1(); }

    // Both directories are declared before the server and so are removed after it, should it still
    // exist when the object is destroyed.
    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
    std::unique_ptr<PreviewServer> m_server;
    QUrl m_address;
};

// A check that fails here keeps the tests from running, so they can rely on the server and the
// address being there.
void tst_PreviewServer::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_outside.isValid());
    QVERIFY(TestFiles::write(path(QStringLiteral("preview.htm")), Page));
    QVERIFY(TestFiles::write(path(QStringLiteral("pic.gif")), "GIF89a"));
    // The contents are no real pictures, so the image type expected later has to come from the
    // name, here in capitals.
    QVERIFY(TestFiles::write(path(QStringLiteral("PHOTO.JPG")), "jpeg"));
    QVERIFY(TestFiles::write(path(QStringLiteral("mein Bild \u00E4#1.png")), "png"));
    QVERIFY(TestFiles::write(path(QStringLiteral("big.bmp")), Large));
    // In the folder, but no file of the preview's.
    QVERIFY(TestFiles::write(path(QStringLiteral("other.htm")), "other"));
    // Served names that are no plain file of the folder.
    const QString secret = m_outside.filePath(QStringLiteral("secret.gif"));
    QVERIFY(TestFiles::write(secret, "the user's secret"));
    QVERIFY(QFile::link(secret, path(QStringLiteral("link.gif"))));
    QVERIFY(QDir().mkdir(path(QStringLiteral("folder.gif"))));
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a server that simply opened it would hang instead of answering.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.gif"))).constData(), 0600), 0);

    m_server = std::make_unique<PreviewServer>();
    QVERIFY(m_server->isListening());
    // The server gets the folder as an open descriptor, not as a path. O_CLOEXEC keeps it out of
    // programs started later.
    const int folder =
        ::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    // The link, the folder and the pipe are on the list on purpose: their refusal must come from
    // what they are, not from a missing name. "other.htm" is left out for the opposite case.
    m_address = m_server->serve(folder, {"preview.htm", "pic.gif", "PHOTO.JPG",
                                         QStringLiteral("mein Bild \u00E4#1.png"), "big.bmp",
                                         "link.gif", "folder.gif", "pipe.gif"});
    // A folder name of 160 random bits, in hexadecimal.
    QCOMPARE(m_address.scheme(), QStringLiteral("http"));
    QCOMPARE(m_address.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(m_address.port(), int(m_server->port()));
    // 40 hexadecimal digits of 4 bits each are the 160 bits. The slash at the end matters to the
    // tests: without it QUrl::resolved() would replace the folder's name with the file's instead
    // of adding to it.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^/[0-9a-f]{40}/$")).match(m_address.path()).hasMatch(),
        qPrintable(m_address.path()));
}

// After nothingAnswersOnceGone() the pointer is null already, and the reset does nothing. It
// counts when only some of the tests are run.
void tst_PreviewServer::cleanupTestCase()
{
    m_server.reset();
}

// The bytes are the file's contents in the HEAD rows too, where they give the expected length and
// not the body.
void tst_PreviewServer::servesThePreviewsFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray html = "text/html; charset=utf-8";
    QTest::newRow("page") << "preview.htm" << QByteArray("GET") << html << Page;
    QTest::newRow("page, HEAD") << "preview.htm" << QByteArray("HEAD") << html << Page;
    QTest::newRow("GIF") << "pic.gif" << QByteArray("GET") << QByteArray("image/gif")
                         << QByteArray("GIF89a");
    QTest::newRow("JPEG in capitals")
        << "PHOTO.JPG" << QByteArray("GET") << QByteArray("image/jpeg") << QByteArray("jpeg");
    QTest::newRow("space, umlaut and hash, encoded")
        << QStringLiteral("mein Bild \u00E4#1.png") << QByteArray("GET") << QByteArray("image/png")
        << QByteArray("png");
    QTest::newRow("large picture, in slices")
        << "big.bmp" << QByteArray("GET") << QByteArray("image/bmp") << Large;
    QTest::newRow("large picture, HEAD")
        << "big.bmp" << QByteArray("HEAD") << QByteArray("image/bmp") << Large;
}

void tst_PreviewServer::servesThePreviewsFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, bytes);
    // Encoding turns the space into %20, the umlaut into %C3%A4 and the hash into %23. A bare hash
    // would start the address's fragment, which is not part of a request.
    const QUrl address =
        m_address.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(name))));
    const RawHttp::Answer answer = RawHttp::get(address, method);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.headers.value("content-type"), type);
    // HEAD must state the length that GET would send, 9437517 for the large picture, though no
    // body follows.
    QCOMPARE(answer.headers.value("content-length"), QByteArray::number(bytes.size()));
    QCOMPARE(answer.headers.value("cache-control"), QByteArray("no-store"));
    if (method == "HEAD")
        QCOMPARE(answer.body, QByteArray());
    else
        QVERIFY(answer.body == bytes);
}

// Reads the server's port and folder, which works because Qt Test calls it after initTestCase().
void tst_PreviewServer::anythingElseIsNotFound_data()
{
    // The request's target, or a whole request where it starts with a method.
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("host"); // empty: the server's own
    const QByteArray folder = folderPath();
    // Has the right length and only valid digits, so nothing but its value is wrong.
    const QByteArray wrongFolder = '/' + QByteArray(40, 'a') + '/';
    const QByteArray own = "127.0.0.1:" + QByteArray::number(m_server->port());
    // Any port but the server's own will do: 1, or 2 if the server has 1.
    const QByteArray other = "127.0.0.1:" + QByteArray::number(m_server->port() == 1 ? 2 : 1);
    QTest::newRow("a wrong folder") << wrongFolder + "preview.htm" << QByteArray();
    // Drops the last digit and the slash, then puts the slash back: 39 digits instead of 40.
    QTest::newRow("the folder's name cut short")
        << folder.left(folder.size() - 2) + "/preview.htm" << QByteArray();
    // The name is compared letter for letter, although capitals would mean the same hexadecimal
    // number.
    QTest::newRow("the folder's name in capitals")
        << folder.toUpper() + "preview.htm" << QByteArray();
    QTest::newRow("no folder") << QByteArray("/preview.htm") << QByteArray();
    QTest::newRow("the root") << QByteArray("/") << QByteArray();
    QTest::newRow("the folder itself") << folder << QByteArray();
    QTest::newRow("a file of the folder not served") << folder + "other.htm" << QByteArray();
    QTest::newRow("a file not there") << folder + "none.gif" << QByteArray();
    // Once tidied up, this path would lead back to the served page. The 404 shows that the server
    // does not resolve the dots.
    QTest::newRow("..") << folder + "../" + folder.mid(1) + "preview.htm" << QByteArray();
    QTest::newRow(".. encoded") << folder + "%2e%2E" << QByteArray();
    QTest::newRow(".. out of the folder") << folder + "../../etc/passwd" << QByteArray();
    QTest::newRow("a slash encoded") << folder + "x%2Fpreview.htm" << QByteArray();
    QTest::newRow("a second slash") << folder + "/preview.htm" << QByteArray();
    QTest::newRow("a query") << folder + "preview.htm?x=1" << QByteArray();
    // HTTP allows a whole address as the target, and this one names the right server and file, but
    // only the plain path is served.
    QTest::newRow("absolute form") << "http://" + own + folder + "preview.htm" << QByteArray();
    QTest::newRow("a link to a file outside") << folder + "link.gif" << QByteArray();
    QTest::newRow("a folder under a served name") << folder + "folder.gif" << QByteArray();
    QTest::newRow("a pipe under a served name") << folder + "pipe.gif" << QByteArray();
    QTest::newRow("Host of a rebound name")
        << folder + "preview.htm" << QByteArray("attacker.example:8000");
    // Leads to the same machine and port, yet the header must carry the numeric address the server
    // gave out.
    QTest::newRow("Host localhost") << folder + "preview.htm"
                                    << "localhost:" + QByteArray::number(m_server->port());
    QTest::newRow("Host without the port") << folder + "preview.htm" << QByteArray("127.0.0.1");
    QTest::newRow("Host with another port") << folder + "preview.htm" << other;
    QTest::newRow("no Host") << "GET " + folder + "preview.htm HTTP/1.1\r\n\r\n" << QByteArray();
    // The first Host is right, so a server that looked only at that one would serve the page.
    QTest::newRow("two Hosts") << "GET " + folder + "preview.htm HTTP/1.1\r\nHost: " + own +
                                      "\r\nHost: attacker.example\r\n\r\n"
                               << QByteArray();
    // A wrong method gets the same 404 as a wrong name, not a status of its own.
    QTest::newRow("POST") << "POST " + folder + "preview.htm HTTP/1.1\r\nHost: " + own +
                                 "\r\nContent-Length: 0\r\n\r\n"
                          << QByteArray();
    QTest::newRow("no HTTP version") << "GET " + folder + "preview.htm\r\nHost: " + own + "\r\n\r\n"
                                     << QByteArray();
    QTest::newRow("a head too long") << "GET " + folder + "preview.htm HTTP/1.1\r\nHost: " + own +
                                            "\r\nX: " + QByteArray(20000, 'x') + "\r\n\r\n"
                                     << QByteArray();
}

void tst_PreviewServer::anythingElseIsNotFound()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, host);
    const QByteArray own = "127.0.0.1:" + QByteArray::number(m_server->port());
    // A row that is only a target gets a request line and one Host. One that starts with a method
    // goes out as it stands, so that it can lack a Host or carry two.
    const QByteArray request =
        target.startsWith('/') || target.startsWith("http:")
            ? "GET " + target + " HTTP/1.1\r\nHost: " + (host.isEmpty() ? own : host) + "\r\n\r\n"
            : target;
    const RawHttp::Answer answer = RawHttp::ask(m_server->port(), request);
    QCOMPARE(answer.status, 404);
    // The same text for each row, so the answer does not tell which rule refused the request.
    QCOMPARE(answer.body, QByteArray("Not Found\n"));

    // The same target with the right Host, where it is the server's own file, is served: the
    // row fails for its own reason only.
    if (!host.isEmpty())
        QCOMPARE(RawHttp::get(m_address.resolved(QUrl(QStringLiteral("preview.htm")))).status, 200);
}

void tst_PreviewServer::stalledReaderHoldsUpNobody()
{
    // One reader asks for the large picture and takes none of it; another leaves its request
    // unfinished. The page is still served in full meanwhile.
    const QByteArray own = "127.0.0.1:" + QByteArray::number(m_server->port());
    QTcpSocket stalled;
    // Qt then takes no more than one byte at a time from the system. The system's buffers fill up,
    // and the server cannot get rid of the rest of the nine megabytes.
    stalled.setReadBufferSize(1);
    stalled.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(stalled.waitForConnected(5000));
    stalled.write("GET " + folderPath() + "big.bmp HTTP/1.1\r\nHost: " + own + "\r\n\r\n");
    QVERIFY(stalled.waitForBytesWritten(5000));
    QTcpSocket unfinished;
    unfinished.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(unfinished.waitForConnected(5000));
    // Stops inside a header's name. Without the empty line that ends a head, the server has to go
    // on waiting for the rest.
    unfinished.write("GET " + folderPath() + "preview.htm HTTP/1.1\r\nHo");
    QVERIFY(unfinished.waitForBytesWritten(5000));

    for (int k = 0; k < 3; ++k) {
        const RawHttp::Answer answer =
            RawHttp::get(m_address.resolved(QUrl(QStringLiteral("preview.htm"))));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, Page);
    }
    // The stalled reader still gets the whole picture once it reads.
    stalled.setReadBufferSize(0);
    QByteArray all;
    // Ends when the server closes the connection or sends nothing for five seconds. What is
    // collected begins with the answer's head, hence the check of the end only.
    while (stalled.waitForReadyRead(5000))
        all += stalled.readAll();
    QVERIFY(all.endsWith(Large));
}

// The server runs in this very process. With the signal back at its default action, one raised by
// a write would end the whole test program and not just fail a check.
void tst_PreviewServer::brokenConnectionEndsOnlyItself()
{
    // A reader that goes away in the middle of a large picture, its connection reset: the
    // server neither ends (a write to it raises no signal) nor stops answering others. Qt's
    // own sockets, which this test uses, turn the signal off; the program has none of them.
    std::signal(SIGPIPE, SIG_DFL);
    const QByteArray own = "127.0.0.1:" + QByteArray::number(m_server->port());
    for (int k = 0; k < 3; ++k) {
        QTcpSocket broken;
        broken.connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(broken.waitForConnected(5000));
        broken.write("GET " + folderPath() + "big.bmp HTTP/1.1\r\nHost: " + own + "\r\n\r\n");
        // Waits for the first bytes, so that the server is already sending when the connection
        // breaks.
        QVERIFY(broken.waitForReadyRead(5000));
        broken.abort();
    }
    const RawHttp::Answer answer =
        RawHttp::get(m_address.resolved(QUrl(QStringLiteral("big.bmp"))));
    QCOMPARE(answer.status, 200);
    QVERIFY(answer.body == Large);
}

void tst_PreviewServer::nothingAnswersOnceGone()
{
    // A program started from here gets none of the server's sockets, so that nothing a
    // browser leaves running holds the port once the server is gone.
    QProcess child;
    // "self" is the process that reads the folder, so ls lists the descriptors it inherited
    // through the shell. A socket appears there as a link to "socket:" and a number.
    child.start(QStringLiteral("/bin/sh"), {"-c", "ls -l /proc/self/fd/"});
    QVERIFY(child.waitForFinished(10000));
    const QByteArray descriptors = child.readAllStandardOutput();
    QVERIFY2(!descriptors.contains("socket:"), descriptors.constData());

    const QUrl page = m_address.resolved(QUrl(QStringLiteral("preview.htm")));
    // Shows that the address still works just before the server goes, so the refusal afterwards
    // has no other cause.
    QCOMPARE(RawHttp::get(page).status, 200);
    // The next request follows at once, so the port must be closed by the time the destructor
    // returns.
    m_server.reset();
    const RawHttp::Answer answer = RawHttp::get(page);
    QVERIFY(answer.refused);
    QCOMPARE(answer.status, 0);
}

QTEST_GUILESS_MAIN(tst_PreviewServer)
#include "tst_previewserver.moc"
