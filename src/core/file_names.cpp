#include "core/file_names.h"

#include <QString>

namespace gt {
namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string cleaned(std::string_view text, bool atStart) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (atStart && out.empty() && c == '.') continue;
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f)
            out.push_back('_');
        else
            out.push_back(c);
    }
    return out;
}

// `stem` cut so that it and `ending` fit in one name, backed up to the first byte of a UTF-8
// sequence so no character is split.
std::string fitted(std::string stem, const std::string& ending) {
    if (stem.size() + ending.size() > maxFileNameBytes) {
        std::size_t cut = ending.size() < maxFileNameBytes ? maxFileNameBytes - ending.size() : 0;
        while (cut > 0 && continuationByte(stem[cut])) --cut;
        stem.resize(cut);
    }
    std::string out = stem + ending;
    if (out.size() > maxFileNameBytes) {  // an ending too long by itself: cut it too
        std::size_t cut = maxFileNameBytes;
        while (cut > 0 && continuationByte(out[cut])) --cut;
        out.resize(cut);
    }
    if (out.empty()) out.push_back('_');
    return out;
}

// A name that is only dots before its extension (".mp4", "...mp4") keeps the extension behind
// "_": dropping the dots alone would leave "mp4", a name without one. What follows the dots is an
// extension only when it could be one: "../x/Ann" is a path typed as a name, not "." + "/x/Ann".
bool onlyDotsBeforeExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 >= name.size() || name.find_first_not_of('.') <= dot)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    if (extension.size() > maxExtensionBytes) return false;
    for (char c : extension) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace

std::string sanitizeFileName(std::string_view name) {
    if (onlyDotsBeforeExtension(name)) return sanitizeFileName("_", name.substr(name.rfind('.')));
    std::string whole = cleaned(name, true);
    if (whole.size() <= maxFileNameBytes) return whole.empty() ? std::string("_") : whole;
    const std::size_t dot = whole.rfind('.');
    if (dot == std::string::npos || dot == 0 || whole.size() - dot > maxExtensionBytes)
        return fitted(whole, {});
    return fitted(whole.substr(0, dot), whole.substr(dot));
}

std::string sanitizeFileName(std::string_view stem, std::string_view ending) {
    std::string start = cleaned(stem, true);
    // An ending that is an extension needs a stem before it, or its dot would be dropped too.
    if (start.empty() && ending.starts_with('.')) start = "_";
    std::string end = cleaned(ending, start.empty());
    return fitted(std::move(start), end);
}

QString sanitizeFileName(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return QString::fromStdString(
        sanitizeFileName(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

Expected<std::string, std::string> freeFileName(std::string_view stem, std::string_view ending,
                                                const std::function<bool(const std::string&)>& taken) {
    std::string name = sanitizeFileName(stem, ending);
    for (int n = 2; taken(name); ++n) {
        if (n > maxFreeNameTries)
            return Unexpected("No free name for " + name + " after " + std::to_string(maxFreeNameTries) +
                              " tries");
        name = sanitizeFileName(stem, " (" + std::to_string(n) + ")" + std::string(ending));
    }
    return name;
}

bool hasExtension(const std::filesystem::path& path, std::string_view lowerExtension) {
    const std::string ext = path.extension().string();
    if (ext.size() != lowerExtension.size() + 1) return false;
    for (std::size_t i = 0; i < lowerExtension.size(); ++i) {
        const char c = ext[i + 1];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lowerExtension[i]) return false;
    }
    return true;
}

}  // namespace gt
