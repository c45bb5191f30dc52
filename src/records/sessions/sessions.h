#pragma once
// Every record header of this folder.
#include "records/sessions/eventdata.h"
