#pragma once
// A record's string as the screen shows it: the split taker's files keep their texts as UTF-8.
#include <QString>
#include <string>

namespace gt::splittaker {

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace gt::splittaker
