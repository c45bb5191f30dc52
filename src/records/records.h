#pragma once
// Every record header of the stored files, in one include.
#include "records/analysis/analysis.h"
#include "records/coding/coding.h"
#include "records/course/course_records.h"
#include "records/lists/lists.h"
#include "records/planning/planning.h"
#include "records/rankings/rankings.h"
#include "records/sensors/sensors.h"
#include "records/sessions/sessions.h"
