/*
 * Holds one process-wide service, empty until registered; registering again replaces the contents
 * behind any pointer handed out earlier.
 */
#include "app/settings/online_group_service.h"

#include <optional>

namespace gt {
namespace {
std::optional<OnlineGroupService>& registered() {
    static std::optional<OnlineGroupService> service;
    return service;
}
}  // namespace

void registerOnlineGroupService(OnlineGroupService service) {
    registered() = std::move(service);
}

const OnlineGroupService* registeredOnlineGroupService() {
    return registered() ? &*registered() : nullptr;
}

}  // namespace gt
