// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// Copies one file byte for byte, inside the kernel where it can, in slices of CopySlice bytes.
// When Destination names a directory (or nothing that can be read, which counts as one) the
// copy takes the source's own file name inside it. The copy is atomic: a failure leaves an
// existing file at the destination unchanged. When source and destination are the same file,
// nothing is copied. A copy takes exactly the size its source had when it was opened: a source
// that yields less (it was cut short meanwhile) or more (it grew, or it is a pseudo file that
// reports no size) fails with "Stream read error" and leaves nothing.
//
// `progress`, when given, is told after every slice how many bytes are copied and how large
// the source was when it was opened. A false answer stops the copy with EAbort; the copy then
// leaves nothing.
//
// Errors: "Cannot open file %s" (the source as passed), "Cannot create file %s" (the
// destination path), "Stream read error", "Stream write error".
using CopyProgress = std::function<bool(qint64 copied, qint64 size)>;
// Small enough that progress and Cancel come several times a second on a slow disk, large
// enough that the kernel copies at the disk's pace.
constexpr qint64 CopySlice = 4 * 1024 * 1024;
void CopyFileTo(const QString &Source, const QString &Destination,
                const CopyProgress &progress = {});

// The path that a copy of Source to Destination is written to.
QString CopyDestination(const QString &Source, const QString &Destination);

// What stands at a copy's destination path before the copy.
enum class CopyTarget
{
    Free,             // nothing
    Refused,          // what no copy writes: a directory, a device, a pipe or socket, or a path
                      // over the limit; the copy says so by name
    SourceUnreadable, // a file that cannot be compared, as the source cannot be opened; the
                      // copy says so by name
    SameFile,         // the source itself, which the copy leaves alone
    SameContent,      // another file holding exactly the source's bytes
    OtherFile,        // another file with other bytes, or one that cannot be read to compare
};
CopyTarget CopyTargetOf(const QString &Source, const QString &destinationPath);
// Whether destinationPath names Source itself (same device and inode, also through a link),
// where a copy would be made onto itself: quickly told, without reading either.
bool IsSameFile(const QString &Source, const QString &destinationPath);

// True when every bit of Mask is set in the attribute word of Path.
bool HasAttribute(const QString &Path, uint16_t Mask);
