// SPDX-License-Identifier: MIT

#pragma once

#include "CheckBox.h"

// A check box whose caption breaks into lines at word boundaries to fit its width, for an
// option too long to say on one line. It behaves as CheckBox does; a click anywhere on it,
// on the caption's second line too, toggles it.
class WrappedCheckBox : public CheckBox
{
    Q_OBJECT
public:
    explicit WrappedCheckBox(const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // Where the caption goes for a box of `width`: right of the tick mark.
    QRect captionRect(int width, int height) const;
};
