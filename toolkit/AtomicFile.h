#pragma once

#include <QString>

// Writes a file so that a failure never damages what stood there before: the bytes go to a
// temporary file in the target's directory, which is flushed to disk and renamed over the
// target by commit(). Without a successful commit the temporary file is removed and the
// target is left as it was.
//
// Creation fails with "Cannot create file %s" naming the target (also when the target is a
// directory or longer than the 79-character limit); a short write, a full disk or a failed
// flush fails with "Stream write error".
class AtomicFile
{
public:
    explicit AtomicFile(const QString &target);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    void write(const char *data, qint64 size);
    void write(const QByteArray &data) { write(data.constData(), data.size()); }
    void commit();

    const QString &target() const { return m_target; }

private:
    void discard();

    QString m_target;
    QByteArray m_tempPath;
    int m_fd = -1;
    bool m_committed = false;
    qint64 m_written = 0;
    qint64 m_startedToDisk = 0;
    static constexpr qint64 WritebackChunk = 4 * 1024 * 1024;
};
