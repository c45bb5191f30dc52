/*
 * Decodes the reply in one step; failures return as a DecodeError.
 */
#include "records/lists/version_list.h"

namespace gt {

Expected<std::vector<versionStruct>, DecodeError> decodeVersionList(std::string_view json) {
    return decodeDocument<std::vector<versionStruct>>(json);
}

}  // namespace gt
