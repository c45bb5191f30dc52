// The tools module's entry (see app/tools_module.h).
#include <type_traits>

#include "app/all_screens.h"
#include "app/online_services.h"
#include "app/tools_module.h"

// C linkage keeps the name unmangled, so dlsym finds it; default visibility exports it even from a
// module built with hidden symbols.
extern "C" __attribute__((visibility("default"))) void gt_register_tool_screens() {
    gt::registerAllScreens();
    gt::installOnlineServices();
}

// The loader casts the symbol's address without any check of its type, so a changed signature has
// to fail here, at compile time.
static_assert(std::is_same_v<decltype(&gt_register_tool_screens), gt::RegisterToolScreens>);
