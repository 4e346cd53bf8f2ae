// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

class Dialogs;
class QWidget;

// The colour chooser: it opens on its current colour, black at first, and keeps the colour
// chosen with OK for its next run.
class ColorDialog
{
public:
    const QColor &color() const { return m_color; }

    bool execute(Dialogs &dialogs, QWidget *parent);

private:
    QColor m_color = Qt::black;
};
