#pragma once
// The versioned readers and converters of the stored files.
