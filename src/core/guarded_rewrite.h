#pragma once
// The one loop of every save that writes back a file it read. The file's identity is taken
// before the read; the caller reads the file and makes its changes on what it read; the identity
// is taken again and only a file still the one that was read is written over, atomically. A file
// another window or program wrote in between is read again and the changes made on what it
// wrote, never written over it from the older read; one that never holds still is left alone.
// No format of its own: the caller reads, changes and writes.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "core/file_identity.h"

namespace gt {

// One read of the file.
struct RewritePass {
    // The file's identity just before the read; none when it is not there.
    std::optional<FileIdentity> before;
    int attempt = 0;  // 0 for the first read
};

// What the caller decided after reading.
enum class RewriteDecision {
    write,  // write what was made
    keep,   // leave the file as it is (nothing changed, or the coach cancelled)
};

// The file a guarded rewrite writes, handed to its write step once the file is known to be the
// one read: the only way a document is written. Made by rewriteGuarded alone.
class GuardedTarget {
public:
    const std::filesystem::path& file() const { return file_; }
    // Writes the file atomically, failing with the system's reason.
    Expected<void, std::string> write(std::string_view bytes) const;
    Expected<void, std::string> write(const BytePieces& next) const;

private:
    explicit GuardedTarget(const std::filesystem::path& file) : file_(file) {}
    const std::filesystem::path& file_;
    friend struct GuardedRewriteLoop;
};

struct GuardedRewrite {
    // Reads the file as it is now and makes what is to be written from it. An error ends the
    // save with nothing written.
    std::function<Expected<RewriteDecision, std::string>(const RewritePass&)> prepare;
    // Writes what the last prepare made, through the target.
    std::function<Expected<void, std::string>(const GuardedTarget&)> write;
    // Whether RewriteDone::identity is wanted: taking it hashes the whole file once more.
    bool identityAfter = false;
};

struct RewriteDone {
    bool written = false;
    std::optional<FileIdentity> before;    // of the file as it was read
    std::optional<FileIdentity> identity;  // of the file after the save (identityAfter; else when kept)
};

// Reads (when there is one), changes and writes `file` as described above. A file there that
// cannot be looked at is refused before anything is read. The reason when nothing was written.
Expected<RewriteDone, std::string> rewriteGuarded(const std::filesystem::path& file,
                                                  const GuardedRewrite& steps);

// For files read and written as bytes: `change` gets the bytes of the file (none when it is not
// there) and gives the bytes to write, or none to leave the file as it is.
using ByteChange = std::function<Expected<std::optional<std::string>, std::string>(
    const std::optional<std::string>& current)>;
Expected<RewriteDone, std::string> rewriteFileGuarded(const std::filesystem::path& file, const FileKind& kind,
                                                      const ByteChange& change);

// Writes `bytes` over `file` only while it still is the file whose bytes hash to `readHash` (the
// bytes a caller read and worked from, hashOfBytes); `changedText` is the reason otherwise. The
// file is hashed in pieces, never held whole.
Expected<RewriteDone, std::string> replaceIfUnchanged(const std::filesystem::path& file,
                                                      const std::string& readHash, std::string_view bytes,
                                                      const std::string& changedText);

// "<name> kept changing while it was saved, so nothing was written over it."
std::string keptChangingText(const std::filesystem::path& file);

// A file a save panel gave, as it was when the coach chose it. The panel asked before it let an
// existing file be chosen, so what may be replaced is that file as it was then; a name that was
// free may only be taken while it still is.
struct ChosenFile {
    std::filesystem::path file;
    std::optional<FileIdentity> shown;  // none: nothing was there
};
ChosenFile chosenFile(std::filesystem::path file);

// True when the two paths name one file (through a link or another spelling too).
bool isSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Writes `bytes` as the chosen file, only while it is still as chosen; otherwise
// changedSinceChosenText and nothing written.
Expected<RewriteDone, std::string> writeChosenFile(const ChosenFile& chosen, std::string_view bytes);

// "<name> changed after it was chosen, so nothing was written over it."
std::string changedSinceChosenText(const std::filesystem::path& file);

namespace test_hooks {
// Called with the file after each read and change of a guarded rewrite, just before the
// identity is taken again: tests write the file there as another program would. Null in the
// program.
using AfterGuardedRead = std::function<void(const std::filesystem::path& file)>;
void setAfterGuardedRead(AfterGuardedRead hook);
}  // namespace test_hooks

}  // namespace gt
