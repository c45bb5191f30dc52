#pragma once
// The versioned readers and converters of the stored files: each brings a file of any older
// layout to the current one in place; the caller then decodes the current record itself.
#include "formats/analysis/analysis.h"
#include "formats/planning/planning.h"
#include "formats/sensors/sensors.h"
#include "formats/sessions/sessions.h"
