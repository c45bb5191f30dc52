#pragma once
// The application's object store. No tool keeps data in it and Linux has no platform store,
// so the default one never holds changes; the quit protocol still asks it, as it always has.
#include <QString>

#include "core/expected.h"

namespace gt {

class ObjectStore {
public:
    virtual ~ObjectStore() = default;
    virtual bool commitEditing() { return true; }
    virtual bool hasChanges() const { return false; }
    virtual Expected<void, QString> save() { return {}; }
};

}  // namespace gt
