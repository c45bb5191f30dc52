#include "splittaker/splits_pdf.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/atomic_file.h"
#include "splittaker/split_file.h"
#include "splittaker/split_values.h"

namespace gt::splittaker {

namespace {

constexpr int pageWidth = 595;
constexpr int pageHeight = 842;
constexpr int scale = 2;
constexpr int margin = 36;
constexpr int rowHeight = 16;

QImage newPage() {
    QImage page(pageWidth * scale, pageHeight * scale, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

QByteArray raceReportPdf(const splittakerdata031& record) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(72);
    QPainter pdf(&writer);

    const auto& info = record.info;
    const std::int64_t splits = std::clamp<std::int64_t>(info.totalsplits, 1, 10);
    // Columns: position, name, phase, one per split, total, penalties, official time.
    const int nameWidth = 110;
    const int fixedWidth = 28 + nameWidth + 34 + 46 + 30 + 50;
    const int splitWidth = std::max(30, static_cast<int>((pageWidth - 2 * margin - fixedWidth) / splits));

    std::size_t next = 0;
    bool first = true;
    do {
        QImage image = newPage();
        QPainter p(&image);
        p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing);
        int y = margin;
        if (first) {
            QFont title = p.font();
            title.setPointSizeF(18);
            title.setBold(true);
            p.setFont(title);
            p.drawText(QRect(margin, y, pageWidth - 2 * margin, 26), Qt::AlignLeft | Qt::AlignVCenter,
                       q(info.title) + QStringLiteral(" report"));
            y += 30;
            QFont sub = p.font();
            sub.setPointSizeF(10);
            sub.setBold(false);
            p.setFont(sub);
            const QString line = dateFromSeconds2001(info.date).toString(QStringLiteral("dd MMMM yyyy")) +
                                 QStringLiteral("   ") + q(info.place) + QStringLiteral("   ") +
                                 q(info.event) + QStringLiteral("   ") + q(info.category);
            p.drawText(QRect(margin, y, pageWidth - 2 * margin, 16), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += 26;
        }
        QFont cell = p.font();
        cell.setPointSizeF(7.5);
        cell.setBold(true);
        p.setFont(cell);
        auto drawRow = [&](const QStringList& cells, bool shaded) {
            if (shaded)
                p.fillRect(QRect(margin, y, pageWidth - 2 * margin, rowHeight), QColor(235, 235, 235));
            int x = margin;
            for (int c = 0; c < cells.size(); ++c) {
                int w = splitWidth;
                if (c == 0)
                    w = 28;
                else if (c == 1)
                    w = nameWidth;
                else if (c == 2)
                    w = 34;
                else if (c == cells.size() - 3)
                    w = 46;
                else if (c == cells.size() - 2)
                    w = 30;
                else if (c == cells.size() - 1)
                    w = 50;
                p.drawText(QRect(x + 2, y, w - 4, rowHeight),
                           (c == 1 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, cells[c]);
                x += w;
            }
            y += rowHeight;
        };
        QStringList header{QStringLiteral("Pos"), QStringLiteral("Name"), QStringLiteral("Phase")};
        for (std::int64_t n = 0; n < splits; ++n)
            header << (static_cast<std::size_t>(n) < info.splitTitles.size()
                           ? q(info.splitTitles[n])
                           : QStringLiteral("S%1").arg(n + 1));
        header << QStringLiteral("Total") << QStringLiteral("Pen") << QStringLiteral("Time");
        drawRow(header, true);
        cell.setBold(false);
        p.setFont(cell);
        while (next < record.athletes.size() && y + 2 * rowHeight < pageHeight - margin) {
            const auto& run = record.athletes[next];
            const auto& s = run.sectioninfo;
            QStringList cells{QString::number(run.pos), run.names.empty() ? QString() : q(run.names.front()),
                              q(run.phase)};
            for (std::int64_t n = 0; n < splits; ++n) {
                const auto i = static_cast<std::size_t>(n);
                cells << q(i < s.times.size() ? twoDecimals(s.times[i]) : std::string());
            }
            cells << q(twoDecimals(s.totaltime)) << QString::number(s.totalpen)
                  << q(s.realtime > 0 ? twoDecimals(s.realtime) : std::string("-"));
            drawRow(cells, next % 2 == 1);
            ++next;
        }
        if (next >= record.athletes.size()) {
            y += 6;
            cell.setBold(true);
            p.setFont(cell);
            QStringList potential{QString(), QStringLiteral("Potential"), QString()};
            for (std::int64_t n = 0; n < splits; ++n) potential << QString();
            potential << q(twoDecimals(info.perfectRun)) << QString() << QString();
            drawRow(potential, false);
        }
        p.end();
        if (!first) writer.newPage();
        pdf.drawImage(QRectF(0, 0, pageWidth, pageHeight), image);
        first = false;
    } while (next < record.athletes.size());
    pdf.end();
    return bytes;
}

Expected<void, std::string> writeRaceReportPdf(const splittakerdata031& record, const QString& path) {
    const QByteArray bytes = raceReportPdf(record);
    if (bytes.isEmpty()) return Unexpected(std::string("the report could not be drawn"));
    const auto written =
        writeFileAtomically(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (!written) return Unexpected(written.error().reason);
    return {};
}

}  // namespace gt::splittaker
