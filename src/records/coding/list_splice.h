#pragma once
// Large documents are encoded a list element at a time on several threads: the document is
// encoded with the list empty, and the elements, each encoded on its own, go between the list's
// brackets. The writer is compact and keeps no state between values, so an element's own bytes
// are the bytes it has inside the document, and the spliced document is encodeDocument's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gt::coding {

// `shell` holding the member `key` as an empty list ("key":[]), with `elements` put in it, comma
// separated. Nothing when the shell holds no such empty list. A string value cannot hold the
// marker: its quotes are escaped inside strings.
std::optional<std::string> spliceEncodedList(std::string_view shell, std::string_view key,
                                             const std::vector<std::string>& elements);

}  // namespace gt::coding
