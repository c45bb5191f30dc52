/*
 * Builds the full document in one reserved string by copying the shell up to the list's closing
 * bracket, the joined elements, then the rest of the shell.
 */
#include "records/coding/list_splice.h"

namespace gt::coding {

std::optional<std::string> spliceEncodedList(std::string_view shell, std::string_view key,
                                             const std::vector<std::string>& elements) {
    const std::string emptyList = "\"" + std::string(key) + "\":[]";
    const std::size_t at = shell.find(emptyList);
    if (at == std::string_view::npos) return std::nullopt;
    // For {"a":[]} and key a, the marker starts at 1 and is 6 long, so close is 6.
    const std::size_t close = at + emptyList.size() - 1;  // the list's ']'
    std::size_t size = shell.size() + elements.size();
    for (const auto& e : elements) size += e.size();
    std::string out;
    out.reserve(size);
    out.append(shell.substr(0, close));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) out.push_back(',');
        out.append(elements[i]);
    }
    out.append(shell.substr(close));
    return out;
}

}  // namespace gt::coding
