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
    void append(const QString &line);
    void clear() { m_lines.clear(); }
    int count() const { return int(m_lines.size()); }
    const QStringList &all() const { return m_lines; }

    // Splits a text into lines: CR LF, a lone LF and a lone CR each end a line.
    static QStringList split(const QString &text);

    // Decodes a text file's bytes: UTF-8 when they are valid UTF-8, Windows-1252 otherwise;
    // a NUL byte ends the text.
    static QString decode(const QByteArray &bytes);

    // Reads a whole text file. Fails with "Cannot open file %s" or, for a file of more than
    // MaxLoadSize bytes, "Text greater than 32K", both before anything is returned.
    static QString readTextFile(const QString &path);

    // Replaces every line with the lines of a text file; on failure nothing changes.
    void loadFromFile(const QString &path);

    // Writes every line followed by CR LF, in UTF-8, atomically (see AtomicFile).
    void saveToFile(const QString &path) const;

    bool operator==(const Lines &other) const = default;

private:
    QStringList m_lines;
};
