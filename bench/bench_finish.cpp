// SPDX-License-Identifier: MIT

// Finish with a picture of 1 GB, on a private X server, with Qt's own progress dialog: records
// the longest stretch without a turn of the event loop from the press of Finish until the
// closing page, and when the progress dialog opened. One series of Finishes copies onto a free
// name; the other finds the same picture already beside the document, which only the
// comparison, reading both through, can tell, and copies nothing.
// Goal: no stretch over 50 ms, the dialog open about half a second into a copy that lasts
// longer, the picture copied.
//
// A third series makes a phone's photo of 12 megapixels (4032 by 3024, turned by its
// orientation tag, with the tags a phone writes) quick to load at Finish. Goal: Finish done in
// under 0.5 s (median), no stretch over 50 ms.
//
// The turns are counted by a timer of 1 ms; where it could not fire, the loop was not taking
// events and the window neither repainted nor answered. The picture's size is skipped, with
// its reason, where the disk holds less than three times of it free.

#include "LargePicture.h"
#include "LoopGaps.h"
#include "PhonePhotos.h"
#include "QtDialogs.h"
#include "Spread.h"
#include "Web1.h"
#include "Xvfb.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr qint64 PictureSize = 1LL << 30;
constexpr int Rounds = 3;
constexpr double GoalMs = 50.0;
constexpr int PhotoRounds = 7;
constexpr double PhotoGoalMs = 500.0;

// The real dialogs, with the questions answered Yes and the save dialog answered with `path`.
class AnsweringDialogs : public QtDialogs
{
public:
    QString documentPath;
    QElapsedTimer *clock = nullptr;
    std::optional<double> progressShownMs;

    Answer confirm(QWidget *, const QString &) override { return Answer::Yes; }
    std::optional<QString> runFileDialog(QWidget *, const FileDialog &) override
    {
        return documentPath;
    }
    std::unique_ptr<Progress> showProgress(QWidget *parent, const QString &text) override
    {
        if (clock && !progressShownMs)
            progressShownMs = double(clock->nsecsElapsed()) / 1e6;
        return QtDialogs::showProgress(parent, text);
    }
};

struct Result
{
    double longestGapMs = 0;
    double totalMs = 0;
    std::optional<double> progressShownMs;
    bool copied = false;
};

// One Finish from "done" with the picture chosen; `again` puts a copy of the picture beside
// the document first, as an earlier Finish left it.
Result finishOnce(AnsweringDialogs &dialogs, const QString &picture, const QString &folder,
                  bool again, bool quick = false)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString copy = folder + QLatin1Char('/') + QFileInfo(picture).fileName();
    if (again)
        QFile::copy(picture, copy);
    dialogs.documentPath = folder + QStringLiteral("/page.htm");
    dialogs.progressShownMs.reset();

    TForm1 form(dialogs);
    form.finishBuilding();
    form.show();
    form.piclocation->setText(picture);
    form.wantpicture->setTicked(true);
    form.locatepic.setFileName(picture);
    form.wantquickpictures->setTicked(quick);
    form.Notebook1->setActivePage(Pages::Done);
    form.NextButton->setText(QStringLiteral("Fi&nish"));
    form.BackButton->show();
    QApplication::processEvents();

    Result result;
    QElapsedTimer clock;
    LoopGaps gaps;
    dialogs.clock = &clock;
    QTimer::singleShot(0, [&] {
        gaps.start();
        clock.start();
        form.NextButton->click();
        // The stretch from the last turn to the end of the handler counts too.
        gaps.note();
        result.totalMs = double(clock.nsecsElapsed()) / 1e6;
        gaps.stop();
        QApplication::exit();
    });
    QApplication::exec();
    result.longestGapMs = gaps.longestMs();
    dialogs.clock = nullptr;
    result.progressShownMs = dialogs.progressShownMs;
    result.copied = form.Notebook1->activePage() == Pages::End &&
                    (quick ? QImageReader(copy).size() == QSize(1200, 1600)
                           : QFile(copy).size() == PictureSize);
    return result;
}

// The photo's series; false when a goal was missed, nothing when it could not run.
std::optional<bool> photoSeries(AnsweringDialogs &dialogs, const QTemporaryDir &dir)
{
    // Stored 4032 by 3024 and shown upright at 3024 by 4032, as a phone takes it.
    const QString photo = dir.filePath(QStringLiteral("IMG_0001.JPG"));
    const QString failure =
        PhonePhotos::writePhoneJpeg(photo, PhonePhotos::scene(QSize(3024, 4032)), true);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "bench_finish: cannot write %s: %s\n", qPrintable(photo),
                     qPrintable(failure));
        return std::nullopt;
    }
    std::vector<double> gaps;
    std::vector<double> totals;
    for (int round = 0; round < PhotoRounds; ++round) {
        const Result r =
            finishOnce(dialogs, photo, dir.filePath(QStringLiteral("document")), false, true);
        if (!r.copied) {
            std::fprintf(stderr, "bench_finish: the photo was not made quick to load\n");
            return std::nullopt;
        }
        gaps.push_back(r.longestGapMs);
        totals.push_back(r.totalMs);
    }
    QFile::remove(photo);
    const Spread total = Spread::of(totals);
    const Spread gap = Spread::of(gaps);
    const bool ok = total.median < PhotoGoalMs && gap.max <= GoalMs;
    std::printf("Finish with a 12-megapixel photo made quick to load, %d runs: Finish took ",
                PhotoRounds);
    total.print("%.0f ms");
    std::printf(" (goal: median under %.0f ms); longest stretch without an event-loop turn ",
                PhotoGoalMs);
    gap.print("%.1f ms");
    std::printf(" (goal: none over %.0f ms): %s\n", GoalMs, ok ? "PASS" : "FAIL");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    Xvfb server;
    std::string error;
    if (!server.start(1024, 768, &error)) {
        std::fprintf(stderr, "bench_finish: %s\n", error.c_str());
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", server.display().c_str(), 1);
    QApplication app(argc, argv);

    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vantrel-bench-finish-XXXXXX"));
    AnsweringDialogs dialogs;
    const std::optional<bool> photo = dir.isValid() ? photoSeries(dialogs, dir) : std::nullopt;
    if (!photo)
        return 2;
    if (const std::optional<int> status = LargePicture::cannotRunIn(
            dir, "bench_finish", "Finish with a 1 GB picture", 3 * PictureSize))
        return *status != 0 ? *status : *photo ? 0 : 1;
    const QString picture = dir.filePath(QStringLiteral("picture.gif"));
    if (!LargePicture::writeFor("bench_finish", picture, PictureSize))
        return 2;

    bool pass = *photo;
    for (const bool again : {false, true}) {
        std::vector<double> gaps;
        std::vector<double> totals;
        std::vector<double> shown;
        for (int round = 0; round < Rounds; ++round) {
            const Result r =
                finishOnce(dialogs, picture, dir.filePath(QStringLiteral("document")), again);
            if (!r.copied) {
                std::fprintf(stderr, "bench_finish: the picture was not copied\n");
                return 2;
            }
            gaps.push_back(r.longestGapMs);
            totals.push_back(r.totalMs);
            if (r.progressShownMs)
                shown.push_back(*r.progressShownMs);
        }
        const Spread gap = Spread::of(gaps);
        const bool ok = gap.max <= GoalMs;
        pass = pass && ok;
        std::printf("Finish with a 1 GB picture %s, %d runs: Finish took median %.0f ms; ",
                    again ? "already beside the document" : "onto a free name", Rounds,
                    Spread::of(totals).median);
        if (shown.empty())
            std::printf("no progress dialog; ");
        else
            std::printf("progress dialog shown in %zu runs, median at %.0f ms; ", shown.size(),
                        Spread::of(shown).median);
        std::printf("longest stretch without an event-loop turn ");
        gap.print("%.1f ms");
        std::printf(" (goal: none over %.0f ms): %s\n", GoalMs, ok ? "PASS" : "FAIL");
    }
    return pass ? 0 : 1;
}
