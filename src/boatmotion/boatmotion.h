#pragma once
// The boat-motion tools' logic library. The pieces every boat-motion screen shares live in
// common/: reading recordings (recording_reader.h), chart columns (motion_series.h), axis
// ranges (axis_ranges.h), nearest-sample searches (sample_lookup.h), speed and distance sums
// (motion_integrals.h) and the power-meter CSV rows (power_meter_csv.h).
