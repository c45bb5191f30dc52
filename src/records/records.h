#pragma once
// Every record header of the stored files, in one include.
#include "records/coding/coding.h"
#include "records/sensors/sensor_samples.h"
