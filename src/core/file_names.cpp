#include "core/file_names.h"

#include <QString>

namespace gt {

std::string sanitizeFileName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (out.empty() && c == '.') continue;
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f)
            out.push_back('_');
        else
            out.push_back(c);
    }
    if (out.size() > maxFileNameBytes) {
        std::size_t cut = maxFileNameBytes;
        // Back up to the first byte of a UTF-8 sequence so no character is split.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    if (out.empty()) out.push_back('_');
    return out;
}

QString sanitizeFileName(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return QString::fromStdString(
        sanitizeFileName(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

}  // namespace gt
