// SPDX-License-Identifier: MIT

#pragma once

#include "UploadEntry.h"

#include <QString>
#include <mutex>

// The library that carries the upload and, through libcurl, the dozens of libraries of its
// protocols and their encryption. Most runs never upload, so the program loads it on the first
// upload only, and a run without one maps none of them.
class UploadModule
{
public:
    explicit UploadModule(QString path);
    UploadModule(const UploadModule &) = delete;
    UploadModule &operator=(const UploadModule &) = delete;

    // The program's own: where the package installs it relative to the program. The build
    // tree has the same layout, for the built program and the tests beside it.
    static UploadModule &program();

    QString path() const { return m_path; }

    // Loads the library once; throws UploadError saying what failed when it cannot.
    void load();
    // Loads it if need be and runs the upload in it, giving what it did and raising what the
    // upload raises.
    UploadOutcome upload(const ServerAddress &address, const QString &user, Secret &password,
                         const UploadOptions &options, UploadInteraction &interaction,
                         const QList<UploadFile> &pictures, const UploadFile &page);

private:
    QString m_path;
    std::mutex m_mutex;
    // Set once loaded; the library stays loaded until the program ends.
    UploadEntry *m_entry = nullptr;
};
