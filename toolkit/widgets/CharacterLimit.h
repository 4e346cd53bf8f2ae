// SPDX-License-Identifier: MIT

#pragma once

#include <QValidator>

// Holds a text box to at most `limit` characters (code points), as every text of the program is
// counted: a character of two code units counts once. What an edit would add beyond the limit is
// left out, the last of what was typed or pasted first, as a box with a plain length limit does.
class CharacterLimit : public QValidator
{
public:
    CharacterLimit(int limit, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    int m_limit;
};
