#pragma once
// The HTTP transfer times of a test: every kind of transfer ends after `total` as a whole (or
// `idle` without data) while the object lives, so a test sees a deadline pass without waiting
// for the real one.
#include <chrono>

#include "platform/http/transfer_times.h"

namespace gt::test {

class ShortTransferTimes {
public:
    explicit ShortTransferTimes(std::chrono::milliseconds total,
                                std::chrono::milliseconds idle = std::chrono::seconds(60))
        : saved_(http::transferTimes()) {
        http::TransferTimeTable table;
        for (http::TransferTimes* t : {&table.document, &table.versionCheck, &table.hostCheck,
                                       &table.indexPage, &table.installer, &table.video})
            *t = {idle, total, 0};
        http::setTransferTimes(table);
    }
    ~ShortTransferTimes() { http::setTransferTimes(saved_); }
    ShortTransferTimes(const ShortTransferTimes&) = delete;
    ShortTransferTimes& operator=(const ShortTransferTimes&) = delete;

private:
    http::TransferTimeTable saved_;
};

}  // namespace gt::test
