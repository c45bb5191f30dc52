#pragma once
// Copies made only to be shared (a report, a picture, a session export offered with "Copy Text"
// and "Show in folder") live in a share folder of their own in the system's temporary folder,
// made by the window that offers them and removed when that window closes. No list of sessions
// takes a file from there.
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

namespace gt {

// A new share folder ("gatetracer-share-XXXXXX" in the temporary folder, this user's only);
// check isValid() before writing into it.
std::unique_ptr<QTemporaryDir> makeShareFolder();

// True for a file inside a share folder of this program (of any of its windows or instances).
bool isInShareFolder(const std::filesystem::path& file);

}  // namespace gt
