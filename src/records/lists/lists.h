#pragma once
// Every record header of this folder.
#include "records/lists/download_list.h"
#include "records/lists/physical_tests.h"
#include "records/lists/team_lists.h"
