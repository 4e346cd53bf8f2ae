// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

// The errors of the program's component layer. Each carries the text the user sees, in the
// interface language; the dispatcher shows it followed by a full stop. Handlers never catch
// them themselves.
class VantrelError : public std::exception
{
public:
    explicit VantrelError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {
    }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

class EFOpenError : public VantrelError
{
public:
    explicit EFOpenError(const QString &path)
        : VantrelError(QCoreApplication::translate("Errors", "Cannot open file %1").arg(path))
    {
    }
};

class EFCreateError : public VantrelError
{
public:
    explicit EFCreateError(const QString &path)
        : VantrelError(QCoreApplication::translate("Errors", "Cannot create file %1").arg(path))
    {
    }
};

class EWriteError : public VantrelError
{
public:
    EWriteError() : VantrelError(QCoreApplication::translate("Errors", "Stream write error")) {}
};

class EReadError : public VantrelError
{
public:
    EReadError() : VantrelError(QCoreApplication::translate("Errors", "Stream read error")) {}
};

class EOutOfResources : public VantrelError
{
public:
    using VantrelError::VantrelError;
    static EOutOfResources insertLine()
    {
        return EOutOfResources(QCoreApplication::translate("Errors", "Unable to insert a line"));
    }
    static EOutOfResources textTooLarge()
    {
        return EOutOfResources(QCoreApplication::translate("Errors", "Text greater than 32K"));
    }
};

class EInvalidOperation : public VantrelError
{
public:
    EInvalidOperation()
        : VantrelError(
              QCoreApplication::translate("Errors", "Cannot focus a disabled or invisible window"))
    {
    }
};

// The user stopped what was running. It ends the handler as any error does, but the
// dispatcher shows no notice for it: the user already knows.
class EAbort : public VantrelError
{
public:
    EAbort() : VantrelError(QCoreApplication::translate("Errors", "Operation aborted")) {}
};
