#pragma once
// Reads written PDFs back with poppler's command-line tools, as a user's viewer would.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include "support/waits.h"

namespace gt::test {

inline bool havePopplerTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

inline QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(gt::test::hangMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The value of one "Key: value" line of pdfinfo.
inline QString pdfInfoValue(const QString& path, const QString& key) {
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {path}).split('\n'))
        if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed();
    return {};
}

struct PdfImage {
    int page;
    int width;
    int height;
    QString encoding;
};

// Every image of the file, from `pdfimages -list`.
inline std::vector<PdfImage> pdfImages(const QString& path) {
    std::vector<PdfImage> out;
    const QStringList lines =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n');
    for (int i = 2; i < lines.size(); ++i) {  // two heading lines
        const QStringList f = lines[i].simplified().split(' ');
        if (f.size() < 9) continue;
        out.push_back({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[8]});
    }
    return out;
}

}  // namespace gt::test
