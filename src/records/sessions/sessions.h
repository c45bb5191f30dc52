#pragma once
// Every record header of this folder.
#include "records/sessions/eventdata.h"
#include "records/sessions/tagstruct.h"
