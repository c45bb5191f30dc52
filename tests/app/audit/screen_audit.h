#pragma once
// The screen audit: what a coach sees cut, covered or out of reach on a window as it is shown.
// Every visible label, button, check box, tab, header section, line edit and table cell must show
// its whole text; no two visible siblings may overlap; the window must lie on the screen with its
// contents unscrolled; no shown text may read "nan" or "inf".
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

class QWidget;

namespace gt::test {

struct AuditFinding {
    QString kind;    // "frame", "scrolls", "title", "cut", "edge", "elided", "column", "squeezed",
                     // "unlabeled", "overlap", "unreachable", "nan", "raw", "repeat", "tip", "wraps",
                     // "unknown"
    QString object;  // the widget's path of object names inside the window
    QString text;    // the text concerned, or the geometry
    // One line: "kind object: text", the form of the allow-list.
    QString line() const;
};

// A widget that lies over others by design (a drop target over its view, a badge): overlaps
// with it are no finding.
struct DeclaredOverlay {
    const char* screen;
    const char* object;  // object name of the overlay
    const char* why;
};

// The findings not yet mended, per screen, from screen_audit_allowed.txt.
std::map<QString, std::set<QString>> allowedFindings();

// The findings of the window the allow-list does not hold, as "screen | line" lines; prints
// the allowed ones no longer found, to be taken out of the list.
QStringList unexpectedFindings(QWidget* window, const QString& screen,
                               const std::vector<DeclaredOverlay>& overlays);

std::vector<AuditFinding> auditWindow(QWidget* window, const QString& screen,
                                      const std::vector<DeclaredOverlay>& overlays);

}  // namespace gt::test
