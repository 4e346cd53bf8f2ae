// SPDX-License-Identifier: MIT

#pragma once

#include "Errors.h"
#include "TestFiles.h"
#include "UploadError.h"
#include "UploadInteraction.h"
#include "Uploader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>

// The questions of an upload answered by a test: the trust question from `trust` (and
// recorded), the plain-FTP question from `clear`, and every progress step handed to
// `onProgress`, which may cancel by giving false.
struct TestQuestions : UploadInteraction
{
    bool trustUnknownServer(const QString &host, int port, const QString &keyType,
                            const QString &fingerprint) override
    {
        asked.append(QStringLiteral("The server %1 (port %2) is not known. Its %3 key fingerprint "
                                    "is %4. Do you trust it?")
                         .arg(host, QString::number(port), keyType, fingerprint));
        QThread::msleep(thinkMs);
        return trust;
    }
    bool sendPasswordUnencrypted() override
    {
        asked.append(QStringLiteral("clear"));
        return clear;
    }
    bool progress(const QString &name, qint64 done, qint64 total) override
    {
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
        return onProgress ? onProgress(name, done, total) : true;
    }

    bool trust = false;
    // How long the user looks at the fingerprint before answering.
    unsigned long thinkMs = 0;
    bool clear = false;
    QStringList asked;
    QStringList names;
    std::function<bool(const QString &, qint64, qint64)> onProgress;
};

// A page and two pictures in a local folder, ready to go up; `generation` changes their bytes,
// so a replaced file shows.
struct LocalSite
{
    explicit LocalSite(const QString &folder, int generation = 1, qsizetype pictureSize = 20000)
    {
        QDir().mkpath(folder);
        page = {folder + QStringLiteral("/index.html"), QStringLiteral("index.html")};
        pictures = {{folder + QStringLiteral("/photo one.jpg"), QStringLiteral("photo one.jpg")},
                    {folder + QStringLiteral("/back.png"), QStringLiteral("back.png")}};
        TestFiles::write(page.localPath,
                         "<HTML>page " + QByteArray::number(generation) + "</HTML>\r\n");
        TestFiles::write(pictures[0].localPath, TestFiles::pattern(pictureSize, generation));
        TestFiles::write(pictures[1].localPath, TestFiles::pattern(3000, generation + 7));
    }
    QStringList names() const { return {pictures[1].name, page.name, pictures[0].name}; }
    // The local file the server calls `name`, and its bytes.
    QString localPathOf(const QString &name) const
    {
        for (const UploadFile &file : pictures + QList<UploadFile>{page})
            if (file.name == name)
                return file.localPath;
        return {};
    }
    QByteArray bytesOf(const QString &name) const { return TestFiles::read(localPathOf(name)); }
    // Whether `folder` on the server holds exactly these three files, byte for byte.
    bool isOn(const QString &folder) const
    {
        if (TestFiles::entries(folder) != names())
            return false;
        for (const UploadFile &file : pictures + QList<UploadFile>{page})
            if (TestFiles::read(folder + QLatin1Char('/') + file.name) !=
                TestFiles::read(file.localPath))
                return false;
        return true;
    }

    UploadFile page;
    QList<UploadFile> pictures;
};

// Runs the upload and gives the error's text, empty when it worked, "aborted" for EAbort.
inline QString uploadError(Uploader &uploader, const LocalSite &site)
{
    try {
        uploader.upload(site.pictures, site.page);
    } catch (const EAbort &) {
        return QStringLiteral("aborted");
    } catch (const VantrelError &error) {
        return error.message();
    }
    return {};
}

// Runs a first upload of `site` into an empty folder and, once `first` (the first file put in
// its place there) exists, stops the server with `pause`, as a host that hangs between two
// commands; with `cancel` the user cancels at that moment. Gives the error's text as
// uploadError() does, and in `msAfterStall` how long the upload went on after the stop (-1 when
// the server was never stopped).
inline QString uploadThenStall(Uploader &uploader, TestQuestions &questions, const LocalSite &site,
                               const QString &first, const std::function<void()> &pause,
                               bool cancel, qint64 *msAfterStall)
{
    QElapsedTimer sinceStall;
    // Asked between the files too, so the stop falls between two commands.
    questions.onProgress = [&](const QString &, qint64, qint64) {
        if (!sinceStall.isValid() && QFile::exists(first)) {
            pause();
            sinceStall.start();
        }
        return !(cancel && sinceStall.isValid());
    };
    const QString error = uploadError(uploader, site);
    *msAfterStall = sinceStall.isValid() ? sinceStall.elapsed() : -1;
    return error;
}

// The break of a first upload of a LocalSite stopped after its first file was in place.
inline QString brokeAfterFirstFile()
{
    return UploadError::connectionBroke({QStringLiteral("photo one.jpg")},
                                        {QStringLiteral("back.png"), QStringLiteral("index.html")})
        .message();
}

// A first upload into the empty `folder` on the server and a second one over it, each leaving
// exactly the page and its pictures, the pictures sent first and the page last, nothing asked.
// The sites are made below `local`.
inline void uploadAndReplace(const std::function<Uploader(TestQuestions &)> &uploader,
                             const QString &local, const QString &folder)
{
    TestQuestions questions;
    const LocalSite first(local + QStringLiteral("/first"), 1);
    Uploader one = uploader(questions);
    QCOMPARE(uploadError(one, first), QString());
    QVERIFY(first.isOn(folder));
    QCOMPARE(questions.names,
             (QStringList{QStringLiteral("photo one.jpg"), QStringLiteral("back.png"),
                          QStringLiteral("index.html")}));
    const LocalSite second(local + QStringLiteral("/second"), 2);
    Uploader two = uploader(questions);
    QCOMPARE(uploadError(two, second), QString());
    QVERIFY(second.isOn(folder));
    QVERIFY(questions.asked.isEmpty());
}
