/*
 * Picks the note that says how long a shared copy stays and passes it with the path to the
 * ordinary file offer.
 */
#include "app/helpers/share_copies.h"

namespace gt {

QString sharedCopyNote(SharedCopyLasts lasts) {
    if (lasts == SharedCopyLasts::untilWindowCloses)
        return QStringLiteral(
            "This is a temporary copy for sharing: it is removed when this window closes. Copy it "
            "elsewhere to keep it.");
    // Every value other than untilWindowCloses ends here, so a lifetime added to the enum needs
    // its own branch.
    return QStringLiteral(
        "This is a temporary copy for sharing: the system removes it with its other temporary files. "
        "Copy it elsewhere to keep it.");
}

FileOffer offerSharedCopy(const QString& path, SharedCopyLasts lasts) {
    return offerFile(path, sharedCopyNote(lasts));
}

}  // namespace gt
