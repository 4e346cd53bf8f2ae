// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A label whose caption may mark an access letter with "&", shown underlined as the
// platform does; caption() gives the caption as set, "&" included, and text() what is shown.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(const QString &caption, QWidget *parent = nullptr, bool showAccelChar = true);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // A caption as a label or a button shows it: "&x" shows x, "&&" shows one "&", a closing
    // "&" shows nothing.
    static QString shown(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment shownAlignment() const;
    QRect textArea() const;

    QString m_caption;
    bool m_showAccelChar;
    // The caption marks a letter that the painter can underline itself (see setCaption).
    bool m_painted = false;
};
