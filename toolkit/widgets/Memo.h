// SPDX-License-Identifier: MIT

#pragma once

#include "Lines.h"

#include <QPlainTextEdit>

// A multi-line text box that does not wrap: every line stays one line, however long.
// Tab types a tab into the text; Ctrl+Tab and Ctrl+Shift+Tab move the focus on and back, so
// a keyboard user can still leave the box forwards.
class Memo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    // The box's lines as line access sees them.
    Lines lines() const;

    // Replaces the whole text with these lines.
    void setLines(const QStringList &lines);

    // Replaces the whole text with a text file's; on failure nothing changes.
    void loadFromFile(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
