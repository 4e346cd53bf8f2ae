// SPDX-License-Identifier: MIT

#include "TestImages.h"

#include <QFile>
#include <QImage>

namespace {

void put16(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// LZW codes of 3 bits, packed from the lowest bit up.
class CodeWriter
{
public:
    void put(int code)
    {
        m_bits |= uint(code) << m_count;
        m_count += 3;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_count > 0)
            m_bytes.append(char(m_bits & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    uint m_bits = 0;
    int m_count = 0;
};

} // namespace

namespace TestImages {

QByteArray gif(int width, int height, const QColor &colour)
{
    QByteArray bytes("GIF89a");
    put16(bytes, width);
    put16(bytes, height);
    bytes.append(char(0x80)); // a global colour table of two entries
    bytes.append(char(0));
    bytes.append(char(0));
    for (const QColor &entry : {colour, QColor(Qt::white)}) {
        bytes.append(char(entry.red()));
        bytes.append(char(entry.green()));
        bytes.append(char(entry.blue()));
    }
    bytes.append(char(0x2C));
    put16(bytes, 0);
    put16(bytes, 0);
    put16(bytes, width);
    put16(bytes, height);
    bytes.append(char(0));

    // Minimum code size 2: clear is 4, end is 5. A clear before every second pixel keeps the
    // decoder's table below 8 entries, so every code stays 3 bits wide.
    constexpr int Clear = 4, End = 5;
    CodeWriter codes;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 2 == 0)
            codes.put(Clear);
        codes.put(0);
    }
    codes.put(End);
    const QByteArray data = codes.finish();
    bytes.append(char(2));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size()));
        bytes.append(block);
    }
    bytes.append(char(0));
    bytes.append(char(0x3B));
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

bool writeJpeg(const QString &path, int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPG");
}

} // namespace TestImages
