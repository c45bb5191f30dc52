#pragma once
// What a versioned reader did on the way to the current record, for the screen that opened the
// file: a file of an older layout is converted and written back in place; when the write-back
// fails (a read-only stick or share, a full disk) the converted record is used from memory and
// the file keeps its bytes, to be upgraded again at the next open.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace gt {

struct UpgradeNote {
    bool upgraded = false;     // the file was of an older layout
    std::string notRewritten;  // why the write-back failed; empty when the file was rewritten
    bool keptOlderLayout() const { return upgraded && !notRewritten.empty(); }
};

// The files a screen read, each with what its reader did, in the order they were read.
using UpgradeNotes = std::vector<std::pair<std::filesystem::path, UpgradeNote>>;

}  // namespace gt
