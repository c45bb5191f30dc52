/*
 * Collects a body piece by piece, in memory or in a temporary file, and hands it over as one
 * QByteArray. expect picks the place, append fills it and take empties it, in that order; the
 * presence of spill_ tells the later calls which place is in use. The first error stays in error_
 * and makes append ignore further pieces.
 */
#include "core/held_bytes.h"

#include <cerrno>

#include "core/atomic_file.h"

namespace gt {
namespace {
QString errorText(int error, const QFileDevice& file) {
    return error != 0 ? QString::fromStdString(systemErrorText(error)) : file.errorString();
}
}  // namespace

void HeldBytes::expect(qint64 size) {
    // A told size of 0 still means memory; only a negative one opens the file.
    if (size >= 0) {
        bytes_.reserve(static_cast<qsizetype>(size));
        return;
    }
    spill_ = std::make_unique<QTemporaryFile>();
    if (!spill_->open()) error_ = errorText(0, *spill_);
}

void HeldBytes::append(const char* data, qint64 size) {
    if (failed() || size <= 0) return;
    size_ += size;
    if (!spill_) {
        bytes_.append(data, static_cast<qsizetype>(size));
        return;
    }
    // Cleared so that errorText does not report an error left by an earlier call.
    errno = 0;
    if (spill_->write(data, size) != size) error_ = errorText(errno, *spill_);
}

void HeldBytes::clear() {
    bytes_ = QByteArray();
    spill_.reset();
    size_ = 0;
}

Expected<QByteArray, QString> HeldBytes::take() {
    if (failed()) return Unexpected(error_);
    if (!spill_) return std::move(bytes_);
    errno = 0;
    // Flushed first so that buffered pieces reach the file before it is measured and read from its
    // start.
    if (!spill_->flush() || !spill_->seek(0)) return Unexpected(errorText(errno, *spill_));
    QByteArray bytes(static_cast<qsizetype>(spill_->size()), Qt::Uninitialized);
    if (spill_->read(bytes.data(), bytes.size()) != bytes.size()) return Unexpected(spill_->errorString());
    spill_.reset();
    return bytes;
}

}  // namespace gt
