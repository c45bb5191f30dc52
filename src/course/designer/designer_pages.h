#pragma once
// The designer's two A4 pages, a PNG page and a PDF page, each with the picture of the course
// area at (50, 60, 496, 702), the designers and the gate counts; the PDF page adds the title,
// the phase, the two logos and the footer. Page points, origin bottom-left.
#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/pdf/page.h"

namespace gt::course {

struct DesignerPageInput {
    QImage coursePicture;          // the course area as shown, highlights included
    QString venue;                 // the venue box's text
    QString event;                 // the event box's text
    QString phase;                 // the phase's title
    QString designer1, designer2;  // as typed; empty fields print nothing
    int upstream = 0;
    int downstream = 0;
    int year = 0;           // the calendar year at export time
    QImage federationLogo;  // "icf"
    QImage organizerLogo;   // null: none was dropped
};

// "<year> <event> - <venue>", the event "World Championships" as "WCH".
QString pdfTitle(int year, const QString& event, const QString& venue);
// The PDF's designer lines: none, one or two, by which fields are filled.
QStringList pdfDesignerLines(const QString& d1, const QString& d2);

// Sanitised file names, so a typed venue or phase cannot leave the chosen folder.
QString pngPageFileName(const QString& venue);
QString pdfPageFileName(const QString& venue, const QString& phase);

pdf::Page designerPngPage(const DesignerPageInput& in);
pdf::Page designerPdfPage(const DesignerPageInput& in);

}  // namespace gt::course
