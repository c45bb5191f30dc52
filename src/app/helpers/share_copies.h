#pragma once
// The offer of a copy made for sharing (core/share_folder.h): the alert says that it is a
// temporary copy and how long it stays.
#include <QString>

#include "app/helpers/offer_file.h"
#include "core/share_folder.h"

namespace gt {

// How long a shared copy stays where it was written.
enum class SharedCopyLasts {
    untilWindowCloses,   // in the window's share folder
    untilSystemClearsIt  // in the temporary folder itself
};

// "This is a temporary copy for sharing: ..." in the words of `lasts`.
QString sharedCopyNote(SharedCopyLasts lasts);

// offerFile with that note under the path.
FileOffer offerSharedCopy(const QString& path, SharedCopyLasts lasts);

}  // namespace gt
