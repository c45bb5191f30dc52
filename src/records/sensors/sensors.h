#pragma once
// Every record header of this folder.
#include "records/sensors/sensor_samples.h"
