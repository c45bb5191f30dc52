#pragma once
// The one error type of the media layer: which file, and why, in words a person can act on.
#include <string>

#include "core/expected.h"

namespace gt::media {

struct MediaError {
    // Incomplete: the time lies past the end of a file cut short (its index promises more).
    enum class Kind {
        OpenFailed,
        NoVideo,
        DecodeFailed,
        OutOfRange,
        WriteFailed,
        FileExists,
        Cancelled,
        Incomplete
    };
    Kind kind = Kind::DecodeFailed;
    std::string path;
    std::string reason;

    std::string message() const { return path.empty() ? reason : path + ": " + reason; }
};

template <class T>
using MediaResult = gt::Expected<T, MediaError>;

inline gt::Unexpected<MediaError> mediaError(MediaError::Kind kind, std::string path, std::string reason) {
    return gt::Unexpected(MediaError{kind, std::move(path), std::move(reason)});
}

}  // namespace gt::media
