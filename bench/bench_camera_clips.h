#pragma once
// The clips the export benchmarks read (1080p50, 60 s and 10 s, starting 2024-05-01 10:00 UTC)
// and a fresh output name for each export. The program's main makes the clips first.
#include "bench_media_common.h"

extern QString clip60, clip10;

QString output();
