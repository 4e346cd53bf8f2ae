// SPDX-License-Identifier: MIT

#include "ErrorDispatch.h"

#include "Dialogs.h"
#include "Errors.h"

#include <QCoreApplication>
#include <new>

bool ErrorDispatch::run(const std::function<void()> &handler)
{
    QString message;
    try {
        if (handler)
            handler();
        return true;
    } catch (const EAbort &) {
        return false;
    } catch (const VantrelError &error) {
        message = error.message();
    } catch (const std::bad_alloc &) {
        message = QCoreApplication::translate("Errors", "Out of memory");
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QCoreApplication::translate("Errors", "Unknown error");
    }
    // Shown outside the catch blocks, so the notice's own event loop runs with no exception
    // in flight.
    try {
        m_dialogs.error(m_window, caption(), message + QLatin1Char('.'));
    } catch (...) {
        // The notice itself failed; nothing more can be shown.
    }
    return false;
}
