#pragma once
// The version list of the update check's endpoint: a JSON list of versionStruct.
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "records/coding/coding.h"

namespace gt {

// One element of the endpoint's reply: the newest major, minor and patch, as decimal text.
struct versionStruct {
    std::string v0;
    std::string v1;
    std::string v2;
};
GT_RECORD(versionStruct, v0, v1, v2)

// The whole reply decoded strictly.
Expected<std::vector<versionStruct>, DecodeError> decodeVersionList(std::string_view json);

}  // namespace gt
