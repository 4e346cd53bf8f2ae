// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A label whose caption may mark an access letter with "&", shown underlined as the
// platform does; caption() gives the caption as set, "&" included.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(const QString &caption, QWidget *parent = nullptr, bool showAccelChar = true);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    QString m_caption;
    bool m_showAccelChar;
};
