// SPDX-License-Identifier: MIT

// Preview with a picture of 512 MB, then a browser's download of it from the program's own
// server: records the longest stretch without a turn of the event loop from the press of
// Preview until the last byte of the picture has arrived, and how long each part took.
// Goal: no stretch over 50 ms, every byte of the picture received.
//
// The turns are counted by a timer of 1 ms, as in the Finish benchmark. The private folder is
// put on the disk (a runtime folder of the benchmark's own), not in the memory of a tmpfs; the
// size is skipped, with its reason, where the disk holds less than twice it free. The stand-in
// for the desktop's opener records the address; the "browser" is a thread of the benchmark
// that reads the picture as fast as the server sends it.

#include "FakeOpener.h"
#include "LargePicture.h"
#include "LoopGaps.h"
#include "QtDialogs.h"
#include "Spread.h"
#include "Web1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr qint64 PictureSize = 512LL << 20;
constexpr int Rounds = 3;
constexpr double GoalMs = 50.0;

// GET of `address` as a browser sends it; gives the bytes of the body received.
qint64 download(const QUrl &address)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(quint16(address.port()));
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0)
        return -1;
    const QByteArray request =
        "GET " + address.path(QUrl::FullyEncoded).toLatin1() +
        " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(address.port()) + "\r\n\r\n";
    if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size())
        return -1;
    QByteArray head;
    qint64 body = 0;
    static char buffer[1 << 20];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        if (head.endsWith("\r\n\r\n")) {
            body += got;
            continue;
        }
        head.append(buffer, got);
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end >= 0) {
            body += head.size() - end - 4;
            head.truncate(end + 4);
        }
    }
    ::close(fd);
    return head.startsWith("HTTP/1.1 200") ? body : -1;
}

struct Result
{
    double longestGapMs = 0;
    double previewMs = 0;
    double downloadMs = 0;
    qint64 received = -1;
};

Result previewOnce(QtDialogs &dialogs, const QString &picture, const FakeOpener &opener)
{
    // The address of this round is the line the opener gets next.
    const qsizetype opened = opener.given().size();
    TForm1 form(dialogs);
    form.finishBuilding();
    form.show();
    form.piclocation->setText(picture);
    form.wantpicture->setTicked(true);
    form.locatepic.setFileName(picture);
    form.Notebook1->setActivePage(Pages::Done);
    QApplication::processEvents();

    Result result;
    QElapsedTimer clock;
    LoopGaps gaps;
    std::atomic<bool> downloaded{false};
    std::thread browser;
    QTimer waitForOpener;
    QObject::connect(&waitForOpener, &QTimer::timeout, [&] {
        const QStringList given = opener.given();
        if (given.size() <= opened)
            return;
        const QUrl page(given.at(opened));
        waitForOpener.stop();
        browser = std::thread([&, page] {
            const qint64 started = clock.nsecsElapsed();
            result.received = download(page.resolved(QUrl(QStringLiteral("picture.gif"))));
            result.downloadMs = double(clock.nsecsElapsed() - started) / 1e6;
            downloaded = true;
        });
    });
    QTimer finished;
    QObject::connect(&finished, &QTimer::timeout, [&] {
        if (!downloaded)
            return;
        gaps.note();
        QApplication::exit();
    });
    QTimer::singleShot(0, [&] {
        gaps.start();
        clock.start();
        form.previewbutton->click();
        gaps.note();
        result.previewMs = double(clock.nsecsElapsed()) / 1e6;
        waitForOpener.start(5);
        finished.start(5);
    });
    QApplication::exec();
    result.longestGapMs = gaps.longestMs();
    browser.join();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vantrel-bench-preview-XXXXXX"));
    if (const std::optional<int> status = LargePicture::cannotRunIn(
            dir, "bench_preview", "Preview with a 512 MB picture", 2 * PictureSize))
        return *status;
    // The private folder on the disk, and the stand-in opener first on PATH.
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FakeOpener opener;
    if (!opener.isValid()) {
        std::fprintf(stderr, "bench_preview: cannot write the stand-in opener\n");
        return 2;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QApplication app(argc, argv);

    const QString picture = dir.filePath(QStringLiteral("picture.gif"));
    if (!LargePicture::writeFor("bench_preview", picture, PictureSize))
        return 2;
    QtDialogs dialogs;
    std::vector<double> gaps;
    std::vector<double> previews;
    std::vector<double> downloads;
    for (int round = 0; round < Rounds; ++round) {
        const Result r = previewOnce(dialogs, picture, opener);
        if (r.received != PictureSize) {
            std::fprintf(stderr, "bench_preview: %lld of %lld bytes of the picture received\n",
                         r.received, PictureSize);
            return 2;
        }
        gaps.push_back(r.longestGapMs);
        previews.push_back(r.previewMs);
        downloads.push_back(r.downloadMs);
    }
    const Spread gap = Spread::of(gaps);
    const bool pass = gap.max <= GoalMs;
    std::printf("Preview with a 512 MB picture, %d runs: Preview took median %.0f ms, the "
                "picture's download median %.0f ms; longest stretch without an event-loop turn ",
                Rounds, Spread::of(previews).median, Spread::of(downloads).median);
    gap.print("%.1f ms");
    std::printf(" (goal: none over %.0f ms) %s\n", GoalMs, pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
