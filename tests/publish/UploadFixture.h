// SPDX-License-Identifier: MIT

#pragma once

#include "Errors.h"
#include "TestFiles.h"
#include "UploadError.h"
#include "UploadQuestions.h"
#include "Uploader.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// The questions of an upload answered by a test: the trust question from `trust` (and
// recorded), the plain-FTP question from `clear`, and every progress step handed to
// `onProgress`, which may cancel by giving false.
struct TestQuestions : UploadQuestions
{
    bool trustUnknownServer(const QString &host, const QString &fingerprint) override
    {
        asked.append(QStringLiteral("The server ") + host +
                     QStringLiteral(" is not known. Its key fingerprint is ") + fingerprint +
                     QStringLiteral(". Do you trust it?"));
        return trust;
    }
    bool sendPasswordUnencrypted() override
    {
        asked.append(QStringLiteral("clear"));
        return clear;
    }
    bool progress(const QString &name, qint64 done, qint64 total) override
    {
        if (!names.contains(name))
            names.append(name);
        return onProgress ? onProgress(name, done, total) : true;
    }

    bool trust = false;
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
