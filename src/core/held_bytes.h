#pragma once
// A body held in memory as it arrives, without ever holding it twice: in a buffer of its size
// when that is told before the first byte, otherwise in a temporary file read back once, at the
// end, into a buffer of the size that arrived. (A buffer grown by doubling held twice the body
// at its peak.)
#include <QByteArray>
#include <QString>
#include <QTemporaryFile>
#include <memory>

#include "core/expected.h"

namespace gt {

class HeldBytes {
public:
    // Before the first byte: the size the body will have, or < 0 when it is not told.
    void expect(qint64 size);
    void append(const char* data, qint64 size);
    qint64 size() const { return size_; }
    // The temporary file could not take a piece: nothing more is taken.
    bool failed() const { return !error_.isEmpty(); }
    void clear();
    // The bytes that arrived, or why they could not be held.
    Expected<QByteArray, QString> take();

private:
    QByteArray bytes_;
    std::unique_ptr<QTemporaryFile> spill_;
    QString error_;
    qint64 size_ = 0;
};

}  // namespace gt
