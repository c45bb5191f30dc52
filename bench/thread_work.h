#pragma once
// How many threads of a process had work on average over a stretch: the time its threads ran
// plus the time they waited for a core, over the wall time. CPU time over wall time shrinks when
// the machine is loaded; this does not: it is about how many cores the process would keep busy
// if they were idle. The threads are read every 10 ms, so one that ends between two readings
// loses at most its last 10 ms.
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace gt::bench {

class ThreadWork {
public:
    explicit ThreadWork(pid_t pid = getpid()) : tasks_("/proc/" + std::to_string(pid) + "/task") {
        read(true);
        start_ = std::chrono::steady_clock::now();
        reader_ = std::thread([this] {
            while (!done_.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                read(false);
            }
        });
    }
    ~ThreadWork() { stop(); }
    ThreadWork(const ThreadWork&) = delete;
    ThreadWork& operator=(const ThreadWork&) = delete;

    // Threads with work on average from the start until now (the first call ends the readings).
    double stop() {
        if (!done_.exchange(true)) {
            reader_.join();
            read(false);
            wall_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        }
        std::lock_guard lock(mutex_);
        double nanoseconds = 0;
        for (const auto& [tid, t] : threads_) nanoseconds += double(t.last - t.first);
        return wall_ > 0 ? nanoseconds / 1e9 / wall_ : 0;
    }

private:
    struct Times {
        long long first = 0, last = 0;  // running plus waiting, in ns
    };

    // A thread there at the start counts from what it had then; a later one from nothing.
    void read(bool atStart) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(tasks_, ec)) {
            std::ifstream in(entry.path() / "schedstat");
            long long running = 0, waiting = 0;
            if (!(in >> running >> waiting)) continue;
            std::lock_guard lock(mutex_);
            Times& t = threads_[entry.path().filename().string()];
            if (atStart) t.first = running + waiting;
            t.last = running + waiting;
        }
    }

    std::filesystem::path tasks_;
    std::mutex mutex_;
    std::map<std::string, Times> threads_;
    std::chrono::steady_clock::time_point start_;
    double wall_ = 0;
    std::atomic<bool> done_{false};
    std::thread reader_;
};

}  // namespace gt::bench
