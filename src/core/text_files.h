#pragma once
// Text files from other programs (start lists, results and athlete lists, other CSV files):
// the encoding a byte-order mark tells, else UTF-8 when the bytes are valid UTF-8, else
// Latin-1, which every spreadsheet on an older system still writes. The one rule of every
// reader of such text.
#include <string>
#include <string_view>

namespace gt {

// The text of the bytes as UTF-8, without a byte-order mark.
std::string textAsUtf8(std::string_view bytes);

}  // namespace gt
