#pragma once
// Every record header of this folder.
#include "records/sensors/boat_motion_defaults.h"
#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"
#include "records/sensors/fixed_camera_defaults.h"
#include "records/sensors/fixed_camera_file.h"
#include "records/sensors/segment_marks.h"
#include "records/sensors/sensor_file_names.h"
#include "records/sensors/sensor_samples.h"
#include "records/sensors/session_record_kinds.h"
#include "records/sensors/sprint_test_records.h"
#include "records/sensors/test_session.h"
