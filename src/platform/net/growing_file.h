#pragma once
// A local file that is still being written while an upload already sends it. The writer tells
// how many bytes the file holds so far and, at the end, whether the upload may end with them
// (`finish`) or must give up (`abandon`); the uploader sends what is written and waits for more.
// Until `finish`, the server never sees the upload end, so nothing can be done with a file
// whose bytes were not yet judged complete.
#include <QtGlobal>
#include <condition_variable>
#include <mutex>

namespace gt::net {

class GrowingFile {
public:
    enum class State { Growing, Finished, Abandoned };
    struct Ready {
        qint64 bytes = 0;  // written so far
        State state = State::Growing;
    };

    // The writer's side, from any thread. The first of `finish` and `abandon` counts.
    void grew(qint64 bytes) {
        {
            std::lock_guard lock(m_);
            if (bytes > ready_.bytes) ready_.bytes = bytes;
        }
        cv_.notify_all();
    }
    void finish() { end(State::Finished); }
    void abandon() { end(State::Abandoned); }

    // The uploader's side: waits until more than `offset` bytes are written or the writer ended.
    Ready waitBeyond(qint64 offset) const {
        std::unique_lock lock(m_);
        cv_.wait(lock, [&] { return ready_.bytes > offset || ready_.state != State::Growing; });
        return ready_;
    }
    Ready now() const {
        std::lock_guard lock(m_);
        return ready_;
    }

private:
    void end(State state) {
        {
            std::lock_guard lock(m_);
            if (ready_.state == State::Growing) ready_.state = state;
        }
        cv_.notify_all();
    }

    mutable std::mutex m_;
    mutable std::condition_variable cv_;
    Ready ready_;
};

}  // namespace gt::net
