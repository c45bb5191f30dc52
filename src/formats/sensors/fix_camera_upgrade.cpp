#include <optional>
#include <string>

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensors.h"
#include "records/sensors/fixed_camera_defaults.h"

namespace gt {

namespace {

template <class Layout>
std::optional<fixcamerafile_v4> upgradedAs(const Expected<std::string, FileError>& bytes) {
    if (!bytes) return std::nullopt;
    auto decoded = decodeDocument<Layout>(*bytes);
    if (!decoded) return std::nullopt;
    return toCurrentFixCameraFile(*decoded);
}

}  // namespace

void upgradeFixCameraFile(const std::filesystem::path& fixCameraFile) {
    const auto bytes = readWholeFile(fixCameraFile);
    std::optional<fixcamerafile_v4> upgraded = upgradedAs<fixcamerafile_v3>(bytes);
    if (!upgraded) {
        log("trying previous version...");
        upgraded = upgradedAs<fixcamerafile_v2>(bytes);
    }
    if (!upgraded) {
        log("trying previous version...");
        // A first-layout file without videos has no date to give the session: it is refused
        // like a file of no known layout rather than written with an invented date.
        upgraded = upgradedAs<fixcamerafile_v1>(bytes);
    }
    if (!upgraded) {
        log("No chance!!");
        return;
    }
    rewriteInPlace(fixCameraFile, *upgraded);
}

}  // namespace gt
