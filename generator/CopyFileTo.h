#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// Copies one file byte for byte, 8192 bytes at a time through one buffer. When Destination
// names a directory (or nothing that can be read, which counts as one) the copy takes the
// source's own file name inside it. The copy is atomic: a failure leaves an existing file at
// the destination unchanged. When source and destination are the same file, nothing is copied.
//
// Errors: "Cannot open file %s" (the source as passed), "Cannot create file %s" (the
// destination path), "Stream read error", "Stream write error".
void CopyFileTo(const QString &Source, const QString &Destination);

// The same, recording the count of every read, for the tests of the chunking.
void CopyFileTo(const QString &Source, const QString &Destination, QList<qint64> *readCounts);

// True when every bit of Mask is set in the attribute word of Path.
bool HasAttribute(const QString &Path, uint16_t Mask);
