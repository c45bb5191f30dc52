#pragma once
// Every record header of this folder.
#include "records/rankings/comparison_records.h"
#include "records/rankings/ranking_records.h"
