#pragma once
// The online save's upload copy "savetest.planning" beside the local planning file.
#include <QFile>
#include <QString>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/expected.h"
#include "platform/net/growing_file.h"

namespace gt::planning {

// The upload copy only shows what went up: the next save replaces it and nothing reads it back,
// so it is not synced to the disk (the local planning file's own save is). It is written to a
// temporary file beside it, which an upload may follow while it is written, and which gives it
// its name once the bytes are the ones to send, so it never holds half of an upload. The old
// copy is removed first: a rename over a file makes the file system write the new one out at once.
class UploadCopy {
public:
    explicit UploadCopy(QString path) : path_(std::move(path)) {}
    void write(const std::vector<std::string_view>& pieces) {
        begin();
        for (std::string_view p : pieces) append(p);
        end();
    }
    // The same in steps, from one thread at a time.
    void begin() {
        part_ = std::make_unique<QTemporaryFile>(path_ + QStringLiteral(".XXXXXX.part"));
        growing_ = std::make_shared<net::GrowingFile>();
        size_ = 0;
        written_ = false;
        good_ = opened_ = part_->open();
        if (!good_) error_ = part_->errorString();
    }
    bool append(std::string_view bytes) {
        // Flushed at once: an upload following the file reads what `growing` says is there.
        good_ = good_ &&
                part_->write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                    static_cast<qint64>(bytes.size()) &&
                part_->flush();
        if (!good_) error_ = part_->errorString();
        if (good_) growing_->grew(size_ += static_cast<qint64>(bytes.size()));
        return good_;
    }
    void end() {
        written_ = good_ && part_->flush();
        if (!written_) error_ = part_->errorString();
    }
    // Drops what was written: the bytes are not the ones to send after all.
    void discard() {
        part_.reset();
        written_ = false;
    }
    // Whether `begin` made the file, for another thread than the writer's.
    bool opened() const { return opened_; }
    bool written() const { return written_; }
    QString partPath() const { return part_ ? part_->fileName() : QString(); }
    // How far the file being written is, for an upload that follows it.
    std::shared_ptr<net::GrowingFile> growing() const { return growing_; }
    // The copy gets its name as a second name of the written file, since an upload may still be
    // reading the first one; on a file system without second names, as a copy of it.
    Expected<void, QString> commit() {
        if (!written_) return Unexpected(path_ + QStringLiteral(": ") + error_);
        part_->close();
        part_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
        const std::string from = QFile::encodeName(part_->fileName()).toStdString();
        const std::string to = QFile::encodeName(path_).toStdString();
        std::error_code error;
        std::filesystem::remove(to, error);
        std::filesystem::create_hard_link(from, to, error);
        if (!error) return {};  // the temporary name goes with `part_`
        error.clear();
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
        if (error) return Unexpected(path_ + QStringLiteral(": ") + QString::fromStdString(error.message()));
        return {};
    }

private:
    QString path_;
    std::unique_ptr<QTemporaryFile> part_;  // removed with it
    std::shared_ptr<net::GrowingFile> growing_;
    qint64 size_ = 0;
    bool good_ = false;
    bool opened_ = false;
    bool written_ = false;
    QString error_;
};

}  // namespace gt::planning
