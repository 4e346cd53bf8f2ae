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
    // A path with a "/" names the file; a bare name is looked for as the dynamic linker looks
    // for libraries (the build tree's programs name its folder in their run path).
    explicit UploadModule(QString path);
    UploadModule(const UploadModule &) = delete;
    UploadModule &operator=(const UploadModule &) = delete;

    // The program's own: the library where the package installs it relative to the program,
    // in the build tree at the same place relative to the built program; when there is no
    // file there, the library's name through the linker's search.
    static UploadModule &program();

    QString path() const { return m_path; }

    // Loads the library once; throws UploadError saying what failed when it cannot.
    void load();
    // Loads it if need be and runs the upload in it, raising what the upload raises.
    void upload(const ServerAddress &address, const QString &user, Secret &password,
                const UploadOptions &options, UploadQuestions &questions,
                const QList<UploadFile> &pictures, const UploadFile &page);

private:
    QString m_path;
    std::mutex m_mutex;
    // Set once loaded; the library stays loaded until the program ends.
    UploadEntry *m_entry = nullptr;
};
