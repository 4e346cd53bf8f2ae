// SPDX-License-Identifier: MIT

#include "Wizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

// Lets a test work the main window through the names of its controls; every constructor ends up
// here, where finishBuilding() runs before a page is chosen or a control looked up.
Wizard::Wizard(PublishSetup publish) : form(dialogs, std::move(publish))
{
    form.finishBuilding();
}

Wizard::Wizard(const QString &page) : Wizard(PublishSetup())
{
    form.Notebook1->setActivePage(page);
}

QWidget *Wizard::named(const QString &name) const
{
    auto *control = form.findChild<QWidget *>(name);
    if (!control)
        qFatal("no control named %s", qPrintable(name));
    return control;
}

void Wizard::click(const QString &name)
{
    auto *button = qobject_cast<QAbstractButton *>(named(name));
    QVERIFY2(button, qPrintable(name));
    // QAbstractButton::click() does not move the focus, so it is set here as a mouse press would,
    // and only where the button accepts that.
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocus(Qt::MouseFocusReason);
    button->click();
}

void Wizard::click(const QStringList &names)
{
    for (const QString &name : names)
        click(name);
}

bool Wizard::hasFocusIn(const QWidget *control) const
{
    // The window's own focus widget is known even while the window is not active.
    const QWidget *focused = form.focusWidget();
    return focused && (focused == control || control->isAncestorOf(focused));
}

TForm1 *runningMainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TForm1 *>(window))
            return form;
    }
    return nullptr;
}
