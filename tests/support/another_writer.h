#pragma once
// Another program writing a file while a screen saves it: between the save's read and its
// write, `write` runs once on the file (the first time that file is read), as a second window
// or another program would. Removed when the object goes.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/guarded_rewrite.h"

namespace gt::test {

class AnotherWriter {
public:
    AnotherWriter(std::filesystem::path file, std::function<void(const std::filesystem::path&)> write)
        : done_(std::make_shared<std::atomic<int>>(0)) {
        test_hooks::setAfterGuardedRead([file = std::move(file), write = std::move(write),
                                         done = done_](const std::filesystem::path& at) {
            if (at != file || done->exchange(1) != 0) return;
            write(at);
        });
    }
    ~AnotherWriter() { test_hooks::setAfterGuardedRead({}); }
    AnotherWriter(const AnotherWriter&) = delete;
    AnotherWriter& operator=(const AnotherWriter&) = delete;

    bool wrote() const { return *done_ != 0; }

private:
    std::shared_ptr<std::atomic<int>> done_;
};

}  // namespace gt::test
