/*
 * Makes temporary share folders and recognises files inside them by the shared name prefix.
 * Creation and recognition both start from QDir::tempPath(), so they have to keep using the same
 * place and prefix.
 */
#include "core/share_folder.h"

#include <QDir>
#include <QFile>
#include <iterator>
#include <string>
#include <system_error>

namespace gt {

namespace {

constexpr char prefix[] = "gatetracer-share-";

}  // namespace

std::unique_ptr<QTemporaryDir> makeShareFolder() {
    return std::make_unique<QTemporaryDir>(
        QDir(QDir::tempPath()).filePath(QLatin1String(prefix) + QStringLiteral("XXXXXX")));
}

bool isInShareFolder(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path temporary =
        std::filesystem::weakly_canonical(QFile::encodeName(QDir::tempPath()).toStdString(), ec);
    if (ec) return false;
    // Both paths are resolved before comparing, so a linked temporary folder still matches; the
    // file itself need not exist.
    const std::filesystem::path inside = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    const std::filesystem::path below = inside.lexically_relative(temporary);
    // At least two parts are needed: "gatetracer-share-a1B2c3/report.pdf" counts, the share folder
    // alone does not. A path outside starts with ".." and fails the prefix test.
    if (below.empty() || std::next(below.begin()) == below.end()) return false;
    return below.begin()->string().starts_with(prefix);
}

}  // namespace gt
