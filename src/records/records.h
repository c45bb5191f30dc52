#pragma once
// Every record header of the stored files, in one include.
