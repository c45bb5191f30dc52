#pragma once
// A fresh temporary folder per test, removed afterwards.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

namespace gt::test {

class TempDirTest : public ::testing::Test {
protected:
    std::filesystem::path dir() const { return std::filesystem::path(tmp_.path().toStdString()); }
    std::filesystem::path file(const std::string& name) const { return dir() / name; }
    QString qdir() const { return tmp_.path(); }

private:
    QTemporaryDir tmp_;
};

// Writes bytes to a file, creating folders as needed.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
std::string readFile(const std::filesystem::path& path);

}  // namespace gt::test
