#pragma once
// Every record header of this folder.
