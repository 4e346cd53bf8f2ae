// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPoint;
class QTextLayout;

// Shows a plain-text label's text broken into lines at word boundaries where it can and
// anywhere where it must, so that a long path without blanks shows whole instead of being cut
// at the label's right edge. The text can be selected with the mouse (a drag, or a double
// click for all of it) and copied: with Ctrl+C, from the context menu, and where the desktop
// has one, into the mouse selection.
class WrappedText : public QObject
{
public:
    explicit WrappedText(QLabel *label);

    QString selectedText() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut(QTextLayout &layout) const;
    int cursorAt(const QPoint &position) const;
    void select(int anchor, int cursor);
    void copy() const;
    void offerSelection() const;

    QLabel *m_label;
    // The selection, as positions in the text it was made in; another text drops it.
    QString m_selectedIn;
    int m_anchor = 0;
    int m_cursor = 0;
};
