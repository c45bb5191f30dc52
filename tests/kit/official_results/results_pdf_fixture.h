#pragma once
// Results documents drawn at test time: each line is drawn as one run of words on an A4
// page, lines a fixed distance apart, as a results list prints its rows.
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <map>
#include <vector>

namespace gt::test {

struct DrawnLine {
    QString text;
    double baseline;  // points from the top of the page
};

inline std::vector<DrawnLine> linesFrom(double firstBaseline, double spacing,
                                        const std::vector<QString>& texts) {
    std::vector<DrawnLine> lines;
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines.push_back({texts[i], firstBaseline + spacing * double(i)});
    return lines;
}

// One inner list per page. With `withText` false every line is drawn as a filled bar, so the
// document has marks but no text, as a scanned list would.
inline QByteArray drawResultsPdf(const std::vector<std::vector<DrawnLine>>& pages, bool withText) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);  // painter units are points
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        painter.setFont(font);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (p > 0) writer.newPage();
            for (const auto& line : pages[p]) {
                if (withText)
                    painter.drawText(QPointF(40, line.baseline), line.text);
                else
                    painter.fillRect(QRectF(40, line.baseline - 8, 300, 9), Qt::black);
            }
        }
    }
    return bytes;
}

// The same drawing gives the same bytes within a test run: a PDF drawn again carries a new
// creation time, so tests that compare stored documents with served ones would fail when a
// second boundary fell between the two drawings.
inline QByteArray makeResultsPdf(const std::vector<std::vector<DrawnLine>>& pages, bool withText = true) {
    QByteArray key = withText ? "T" : "F";
    for (const auto& page : pages) {
        key += '|';
        for (const auto& line : page)
            key += QByteArray::number(line.baseline) + ':' + line.text.toUtf8() + '\n';
    }
    static std::map<QByteArray, QByteArray> drawn;
    auto it = drawn.find(key);
    if (it == drawn.end()) it = drawn.emplace(key, drawResultsPdf(pages, withText)).first;
    return it->second;
}

}  // namespace gt::test
