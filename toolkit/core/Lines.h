// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// The line access of a multi-line text box: read line k, append a line, load a text file,
// save every line to a file with CR LF after each. Used for the page generator's line buffer
// and behind the paragraph box.
class Lines
{
public:
    // The largest text file that a load takes, in bytes.
    static constexpr qint64 MaxLoadSize = 32758;

    Lines() = default;
    explicit Lines(QStringList lines) : m_lines(std::move(lines)) {}

    // Line k cut to its first 255 characters; a k past the last line reads as empty.
    QString line(int k) const;
    // Appends `line` without its NUL characters, cut to its first 255 characters.
    void append(const QString &line);
    void clear() { m_lines.clear(); }
    int count() const { return int(m_lines.size()); }
    const QStringList &all() const { return m_lines; }

    // Splits a text into lines: CR LF, a lone LF and a lone CR each end a line.
    static QStringList split(const QString &text);

    // Decodes a text file's bytes: UTF-16 (little or big endian) after its byte order mark,
    // else UTF-8 when they are valid UTF-8 (a mark in front is dropped), Windows-1252
    // otherwise; a NUL character ends the text.
    static QString decode(const QByteArray &bytes);

    // Replaces every line with the lines of a text file, decoded and split as above. Fails
    // with "Cannot open file %s" or, for a file of more than MaxLoadSize bytes, "Text greater
    // than 32K"; on failure nothing changes.
    void loadFromFile(const QString &path);

    // Every line followed by CR LF, in UTF-8; text with any character outside ASCII begins
    // with the UTF-8 byte order mark, plain ASCII has none. Whatever writes the lines out
    // writes these bytes.
    QByteArray encoded() const;

    // Writes encoded() atomically (see AtomicFile).
    void saveToFile(const QString &path) const;

    bool operator==(const Lines &other) const = default;

private:
    // Reads a whole text file, failing before anything is returned.
    static QString readTextFile(const QString &path);

    QStringList m_lines;
};
