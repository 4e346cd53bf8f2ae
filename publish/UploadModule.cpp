// SPDX-License-Identifier: MIT

#include "UploadModule.h"

#include "UploadError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

// Two steps, so that a macro passed as the name is expanded before # makes a string of it.
#define VANTREL_STRING(name) VANTREL_STRING_OF(name)
#define VANTREL_STRING_OF(name) #name

UploadModule::UploadModule(QString path) : m_path(std::move(path)) {}

UploadModule &UploadModule::program()
{
    static UploadModule module(
        QDir::cleanPath(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/" VANTREL_UPLOAD_LIBRARY_DIR "/" VANTREL_UPLOAD_LIBRARY)));
    return module;
}

void UploadModule::load()
{
    // Held from the check to the assignment, so that of two threads arriving together one loads
    // and the other then finds m_entry set.
    const std::lock_guard lock(m_mutex);
    if (m_entry)
        return;
    // Immediate binding finds a missing symbol now rather than halfway through an upload.
    void *library = dlopen(QFile::encodeName(m_path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw UploadError::uploadNotInstalled(QString::fromLocal8Bit(dlerror()));
    auto *entry =
        reinterpret_cast<UploadEntry *>(dlsym(library, VANTREL_STRING(VANTREL_UPLOAD_ENTRY)));
    if (!entry) {
        // Copied before dlclose, which may itself change what dlerror reports.
        const QString reason = QString::fromLocal8Bit(dlerror());
        dlclose(library);
        throw UploadError::uploadNotInstalled(reason);
    }
    // Set only once both steps worked: after a failure it stays null and the next call tries
    // again.
    m_entry = entry;
}

UploadOutcome UploadModule::upload(const ServerAddress &address, const QString &user,
                                   Secret &password, const UploadOptions &options,
                                   UploadInteraction &interaction,
                                   const QList<UploadFile> &pictures, const UploadFile &page)
{
    load();
    // The mutex is free again here, so a long upload does not hold up another caller of load().
    return m_entry(address, user, password, options, interaction, pictures, page);
}
