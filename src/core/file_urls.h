#pragma once
// File names on Linux are bytes and need not be UTF-8 (old archives hold Latin-1 names). A
// path read from a folder walk stays bytes until the file is reopened or rewritten; these turn
// it into the URL a row keeps and back without losing a byte, and into text for people.
#include <QString>
#include <QUrl>
#include <filesystem>
#include <string>
#include <string_view>

namespace gt {

// The file URL of the path. A UTF-8 path gives QUrl::fromLocalFile's URL; any other byte is
// percent-encoded as it is ("caf%E9.gkx").
QUrl fileUrlOf(const std::filesystem::path& path);

// The path's bytes back from a file URL: localPathOf(fileUrlOf(p)) == p for every path.
std::filesystem::path localPathOf(const QUrl& url);

bool isValidUtf8(std::string_view bytes);
// The bytes with every invalid UTF-8 sequence replaced (U+FFFD): text to show or store, never
// to use as a path again.
std::string validUtf8(std::string_view bytes);
QString displayText(const std::filesystem::path& path);
// A folder or file as a coach reads it: the path, with "~" for the home folder when the path lies
// in it ("~/Races/Tacen"), never a URL.
QString displayPath(const std::filesystem::path& path);
QString displayPath(const QUrl& url);

// What two paths of one file have in common: the path with its links, "." and ".." resolved as
// far as it exists, or, where that fails, made absolute and normal. Files dropped again, saved
// or shown by another path are found by it.
std::filesystem::path samePathKey(const std::filesystem::path& path);

}  // namespace gt
