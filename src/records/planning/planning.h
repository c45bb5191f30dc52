#pragma once
// Every record header of this folder.
#include "records/planning/planned_session.h"
#include "records/planning/planning_group.h"
#include "records/planning/planning_old_layouts.h"
#include "records/planning/planning_records.h"
