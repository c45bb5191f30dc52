#pragma once
// The readers and converters of this folder.
