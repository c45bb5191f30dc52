/*
 * Lays out the selection reports as pages in memory and hands them over for writing. For each age
 * group the complete series is filtered into a view, the view is scored, and only then are its
 * categories passed to tablePages, which prints athletes in the order it finds them.
 * selectionTableGeometry fixes the columns once per table, so header and rows line up on every
 * page. The coordinates are page points with y growing upwards, so later rows have smaller y
 * values.
 */
#include "selection/selection_pdf.h"

#include <algorithm>

#include "core/colors.h"
#include "core/file_names.h"
#include "core/values.h"
#include "kit/product_image.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "platform/pdf/pdf_document.h"
#include "reports/a4_page.h"
#include "reports/report_layout.h"
#include "selection/series_edits.h"

namespace gt::selection {

namespace {

QImage drawing(const char* name) {
    // Page points times the render scale, so the background has the pixel size of the rendered
    // page.
    const QSize size(qRound(pdf::pageWidth * pdf::renderScale), qRound(pdf::pageHeight * pdf::renderScale));
    return productImage(QString::fromLatin1(name), size);
}

const QImage& coverBackground(bool summary) {
    // Both images are loaded on the first call, whichever is asked for, and kept for the life of
    // the program, as each report needs a cover.
    static const QImage light = drawing("A4_background_light");
    static const QImage plain = drawing("A4_background");
    return summary ? plain : light;
}

const QImage& logo() {
    // 50 points square, the size of the frame coverPage puts it in.
    static const QImage image = productImage(
        QStringLiteral("logo2024_base"), QSize(qRound(50 * pdf::renderScale), qRound(50 * pdf::renderScale)));
    return image;
}

pdf::TextItem label(const pdf::PageRect& frame, const QString& text, const QFont& font,
                    Qt::Alignment alignment = Qt::AlignHCenter, const QColor& color = Qt::black) {
    pdf::TextItem item;
    item.frame = frame;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    item.textColor = color;
    // Comes last because fitting depends on the frame, text and font set above.
    pdf::shrinkToFit(item);  // a long name, club or place shows whole in its cell
    return item;
}

QStringList headers(TableKind kind, const std::vector<sRaceStruct>& races) {
    // Three fixed columns, then one per race. tablePages fills its cells in this order and relies
    // on the first race being column 3.
    QStringList h{QStringLiteral("P"), QStringLiteral("SURNAME Name")};
    h << (kind == TableKind::Standings ? QStringLiteral("Total") : QStringLiteral("Club"));
    for (const sRaceStruct& r : races) h << QString::fromStdString(r.location);
    return h;
}

void addHeaderRow(pdf::Page& page, const SelectionTableGeometry& g, const QStringList& titles, double y) {
    page.add(pdf::BoxItem{{g.left, y + 5, g.width, 22}, darkGoldColor()});
    const QFont font = fonts::boldSystemFont(11 * g.fit);
    // A title's field ends with the band: a place of two words shrinks onto the band rather than
    // putting its second line under the first row.
    for (std::size_t c = 0; c < g.x.size(); ++c)
        page.add(label({g.x[c], y + 5, g.widths[c], 17}, titles[static_cast<qsizetype>(c)], font,
                       Qt::AlignHCenter, Qt::white));
}

}  // namespace

pdf::Page coverPage(const QString& subtitle, bool summary, const QDate& today) {
    pdf::Page page;
    page.setBackground(coverBackground(summary));
    page.add(label({100, 500, 400, 200}, QStringLiteral("Selection races report"), fonts::systemFont(60)));
    page.add(label({100, 300, 400, 100}, subtitle, fonts::systemFont(30)));
    // The calendar year: a week-based year would print 2025 on 30 December 2024.
    page.add(label({300, 130, 250, 30}, today.toString(QStringLiteral("yyyy")), fonts::systemFont(14),
                   Qt::AlignRight));
    page.add(pdf::ImageItem{{50, 50, 50, 50}, logo()});
    page.add(label({50, 28, 50, 20}, QStringLiteral("Created with Gate Tracer"), fonts::systemFont(6)));
    return page;
}

SelectionTableGeometry selectionTableGeometry(TableKind kind, std::size_t races) {
    SelectionTableGeometry g;
    // Place, name and then Total or Club, in points before scaling.
    std::vector<double> widths =
        kind == TableKind::Standings ? std::vector<double>{22, 165, 65} : std::vector<double>{22, 130, 130};
    widths.insert(widths.end(), races, 65.0);
    double width = 0;
    // Each column is followed by a gap of 5, the last one included. Standings with four races come
    // to 27 + 170 + 70 + 4 * 70 = 547.
    for (double w : widths) width += w + 5;
    g.left = kind == TableKind::Standings ? 30 : 15;
    // Narrowed to the page when it would reach past the printable right edge (four races of the
    // times tables already do).
    constexpr double margin = 10, usable = 575;
    if (races > 4 || g.left + width > margin + usable) {
        // Four races in a times table make 297 + 280 = 577, which from 15 would reach 592, so fit
        // becomes 575 / 577, about 0.997. Five races in the standings make 617 and a fit of about
        // 0.93. The min keeps a table from being enlarged.
        g.fit = std::min(1.0, usable / width);
        g.left = margin;
    }
    double x = g.left;
    for (double w : widths) {
        g.x.push_back(x);
        g.widths.push_back(w * g.fit);
        // The gaps shrink with the columns; otherwise the last column would run past the band,
        // whose width is scaled by the same factor.
        x += (w + 5) * g.fit;
    }
    g.width = width * g.fit;
    return g;
}

std::vector<pdf::Page> tablePages(TableKind kind, const QString& title, const srCategoryStruct_v3& category,
                                  const std::vector<sRaceStruct>& races, int group) {
    const SelectionTableGeometry g = selectionTableGeometry(kind, races.size());
    const QStringList titles = headers(kind, races);
    pdf::Page first = makeA4PageView();
    first.add(label({pdf::pageWidth / 2 - 200, 720, 400, 35}, title,
                    fonts::productFont(QStringLiteral("Copperplate"), 40), Qt::AlignHCenter,
                    darkGoldColor()));
    addHeaderRow(first, g, titles, 650);
    // The first page arrives with its header already drawn; the callback draws it on the pages the
    // pager adds. It captures g and titles by reference, so both must outlive the pager. Rows go
    // down from 625 in steps of 25: the 23rd is at 75, and another at 50 would fall below 60.
    reports::TablePager pager(
        std::move(first), [&](pdf::Page& page, double y) { addHeaderRow(page, g, titles, y); },
        reports::RowGeometry{625, 25, 650, 60});
    const QFont font = fonts::systemFont(11 * g.fit);
    QFont struck = font;
    struck.setStrikeOut(true);
    int row = 0;
    for (const srAthleteStruct_v3& a : category.athletes) {
        ++row;
        // nextRow may move on to a new page, so page() is asked for afterwards and again for each
        // row.
        const double y = pager.nextRow();
        pdf::Page& page = pager.page();
        page.add(pdf::BoxItem{{g.left, y + 5, g.width, 22}, row % 2 == 1 ? goldColor() : paleGoldColor()});
        QStringList cells{QString::number(row), QString::fromStdString(a.name)};
        if (kind == TableKind::Standings)
            cells << scoreText(a, group);
        else
            cells << QString::fromStdString(a.club);
        // Only the standings strike out a race; -1 switches it off for the other tables.
        const int worst = kind == TableKind::Standings ? worstRace(a) : -1;
        for (std::size_t r = 0; r < races.size(); ++r) {
            if (r >= a.racedata.size()) {
                // A blank cell keeps the later columns in place and gives every row as many cells
                // as g.x has columns, which the drawing loop relies on.
                cells << QString();
                continue;
            }
            const saRaceStruct& d = a.racedata[r];
            if (kind == TableKind::RaceTimes)
                cells << raceTotalText(d.resultTime, d.pen);
            else if (kind == TableKind::RaceXPer)
                cells << racePercentText(d.xTime, d.resultxPer);
            else
                cells << racePercentText(d.resultTime, d.resultPer);
        }
        // A cell's field ends with its row's band, as the header's does: a name or club wrapped on
        // two lines shrinks onto the band instead of putting its second line under the next row.
        for (std::size_t c = 0; c < g.x.size(); ++c) {
            // Race 1 is column 4. The test for worst >= 0 is needed: -1 cast to std::size_t and
            // added to 3 wraps round to 2, which would strike out the Total column.
            const bool strike = worst >= 0 && c == 3 + static_cast<std::size_t>(worst);
            page.add(label({g.x[c], y + 5, g.widths[c], 17}, cells[static_cast<qsizetype>(c)],
                           strike ? struck : font));
        }
    }
    return pager.finish();
}

std::string groupPdfFileName(const std::string& cat, int group) {
    // group indexes ageGroups unchecked, so it must be a valid index; groupResultPdfs passes 0 to
    // 2.
    return sanitizeFileName("selection_results_" + cat + "_" + ageGroups[static_cast<std::size_t>(group)] +
                            ".pdf");
}

std::vector<PdfFile> groupResultPdfs(const selectionracesStruct_v3& complete, const GroupPdfOptions& options,
                                     const std::filesystem::path& folder, const QDate& today) {
    std::vector<PdfFile> files;
    for (int g = 0; g < 3; ++g) {
        // A fresh view per group: computeStandings changes the view it is given, while the
        // complete series stays untouched for the next group.
        selectionracesStruct_v3 view = applyGroupFilter(complete, g);
        ScoringOptions scoring = options.scoring;
        scoring.group = g;
        computeStandings(view, scoring);
        const QString group = QString::fromStdString(ageGroups[static_cast<std::size_t>(g)]);
        for (const srCategoryStruct_v3& category : view.categories) {
            PdfFile file{folder / groupPdfFileName(category.cat, g), {}};
            file.pages.push_back(coverPage(
                QString::fromStdString(category.cat) + QStringLiteral(" - ") + group, false, today));
            // Appends a section's pages to file, which it captures by reference, so all sections
            // must be added before file is moved into files.
            auto add = [&](TableKind kind, const char* title) {
                for (pdf::Page& p : tablePages(kind, QString::fromLatin1(title), category, view.races, g))
                    file.pages.push_back(std::move(p));
            };
            add(TableKind::RaceTimes, "Race results");
            if (options.includeResults) add(TableKind::Standings, "Selection results");
            if (options.includeXTimes) add(TableKind::RaceXPer, "Selection results xTimes");
            files.push_back(std::move(file));
        }
    }
    return files;
}

QString summaryFileName(const QDate& today) {
    return QStringLiteral("Summary ") + today.toString(QStringLiteral("yyyy"));
}

std::vector<PdfFile> summaryPdfs(const selectionracesStruct_v3& complete, const ScoringOptions& options,
                                 const std::filesystem::path& chosen, const QDate& today) {
    PdfFile summary{chosen, {coverPage(QStringLiteral("Summary"), true, today)}};
    pdf::Page overall = makeA4PageView();
    const QFont copperplate25 = fonts::productFont(QStringLiteral("Copperplate"), 25);
    const QFont bold11 = fonts::boldSystemFont(11), plain11 = fonts::systemFont(11);
    // The scored views are kept because the overall page is drawn group by group, while the
    // standings pages further down go category by category.
    std::vector<selectionracesStruct_v3> views;
    for (int g = 0; g < 3; ++g) {
        // The reference is used only within this pass; the next emplace_back may move the vector's
        // elements.
        selectionracesStruct_v3& view = views.emplace_back(applyGroupFilter(complete, g));
        ScoringOptions scoring = options;
        scoring.group = g;
        computeStandings(view, scoring);
        const double y = 740 - 260.0 * g;
        overall.add(label({30, y, 400, 25}, QString::fromStdString(ageGroups[static_cast<std::size_t>(g)]),
                          copperplate25, Qt::AlignLeft, darkGoldColor()));
        for (std::size_t c = 0; c < categoryCodes.size(); ++c) {
            // Four slots per group: codes 0 and 1 side by side, 2 and 3 beneath them, 120 points
            // lower. A fifth code would land on top of the third.
            const double x = pdf::pageWidth / 2 + (c % 2 == 0 ? -190 : 20);
            const double band = y - 30 - (c >= 2 ? 120 : 0);
            overall.add(label({x, band, 200, 25}, QString::fromStdString(categoryCodes[c]),
                              fonts::boldSystemFont(15)));
            auto cell = [&](double cx, double cy, double w, const QString& text, const QFont& font) {
                pdf::TextItem item = label({cx, cy, w, 18}, text, font);
                item.background = Qt::white;
                overall.add(std::move(item));
            };
            cell(x, band - 20, 140, QStringLiteral("SURNAME Name"), bold11);
            cell(x + 145, band - 20, 55, QStringLiteral("Total"), bold11);
            // Categories are paired with categoryCodes by position. Where the view has fewer
            // categories the pointer is null, and the three rows are still drawn, with empty text.
            const std::vector<srAthleteStruct_v3>* athletes =
                c < view.categories.size() ? &view.categories[c].athletes : nullptr;
            for (std::size_t i = 0; i < 3; ++i) {
                QString name, total;
                if (athletes && i < athletes->size()) {
                    const srAthleteStruct_v3& a = (*athletes)[i];
                    name = QString::fromStdString(a.name);
                    total = scoreText(a, g);
                    // "97.5%" becomes "97.5 %" on this page only; the standings tables print
                    // scoreText as it comes.
                    if (total.endsWith(QLatin1Char('%'))) total.insert(total.size() - 1, QLatin1Char(' '));
                }
                const double ry = band - 20 - 20.0 * static_cast<double>(i + 1);
                cell(x, ry, 140, name, plain11);
                cell(x + 145, ry, 55, total, plain11);
            }
        }
    }
    pdf::TextItem title =
        label({pdf::pageWidth / 2 - 200, 800, 400, 35}, QStringLiteral("Summary"),
              fonts::productFont(QStringLiteral("Copperplate"), 44), Qt::AlignHCenter, darkGoldColor());
    // Copied before a title is added, so both pages share the same content and each gets its own
    // heading. The copy must also precede the move of overall into the summary.
    pdf::Page results = overall;
    overall.add(title);
    title.text = QStringLiteral("Selection races results");
    results.add(title);
    summary.pages.push_back(std::move(overall));
    for (std::size_t c = 0; c < categoryCodes.size(); ++c) {
        for (int g = 0; g < 3; ++g) {
            const selectionracesStruct_v3& view = views[static_cast<std::size_t>(g)];
            // A group whose view lacks this category gets no page, and the other groups still get
            // theirs.
            if (c >= view.categories.size()) continue;
            const QString title = QString::fromStdString(categoryCodes[c]) + QStringLiteral(" - ") +
                                  QString::fromStdString(ageGroups[static_cast<std::size_t>(g)]);
            for (pdf::Page& p : tablePages(TableKind::Standings, title, view.categories[c], view.races, g))
                summary.pages.push_back(std::move(p));
        }
    }
    std::vector<PdfFile> files;
    files.push_back(std::move(summary));
    // Placed in the folder of the chosen file under a fixed name, whatever name was chosen for the
    // summary.
    files.push_back({chosen.parent_path() / "Selection races results.pdf", {std::move(results)}});
    return files;
}

std::vector<std::string> writeSelectionPdfs(const std::vector<PdfFile>& files) {
    return pdf::writePdfFiles(files);
}

}  // namespace gt::selection
