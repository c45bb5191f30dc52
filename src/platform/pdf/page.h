#pragma once
// One A4 page as the product lays it out: 595 x 842 points, origin at the bottom-left corner,
// y growing upwards. Report builders place texts, filled boxes and pictures at the product's
// coordinates; the renderer turns the page into a picture. The only place that converts to
// Qt's top-left coordinates is toTopLeft.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

namespace gt::pdf {

inline constexpr double pageWidth = 595.0;
inline constexpr double pageHeight = 842.0;

// A frame in page points with (x, y) its bottom-left corner.
struct PageRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const PageRect&) const = default;
};

// The frame in Qt's coordinates of the same page: origin top-left, y downwards.
QRectF toTopLeft(const PageRect& frame);

// A text field: the background fills the frame, the text is drawn inside it.
struct TextItem {
    PageRect frame;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignHCenter;  // horizontal part; vertically the text sits at the top
    QColor textColor = Qt::black;
    QColor background = Qt::transparent;
};

// A filled box, its corners rounded by `cornerRadius` points, with an optional border drawn
// inside the frame.
struct BoxItem {
    PageRect frame;
    QColor fill;
    double cornerRadius = 0;
    QColor borderColor = Qt::transparent;
    double borderWidth = 0;
};

struct ImageItem {
    PageRect frame;
    QImage image;  // scaled into the frame
};

using PageItem = std::variant<TextItem, BoxItem, ImageItem>;

class Page {
public:
    // Drawn first, over the whole page; a null image leaves the page white.
    void setBackground(QImage image) { background_ = std::move(image); }
    const QImage& background() const { return background_; }

    // Built in place: moving a whole variant trips a false uninitialised warning of GCC 12.
    void add(TextItem item) { items_.emplace_back(std::in_place_type<TextItem>, std::move(item)); }
    void add(BoxItem item) { items_.emplace_back(std::in_place_type<BoxItem>, std::move(item)); }
    void add(ImageItem item) { items_.emplace_back(std::in_place_type<ImageItem>, std::move(item)); }
    const std::vector<PageItem>& items() const { return items_; }
    // Every text item in the order added.
    std::vector<const TextItem*> texts() const;
    // The first text item whose text is exactly `text`, none when there is none.
    const TextItem* findText(const QString& text) const;
    void clear() { items_.clear(); }

private:
    QImage background_;
    std::vector<PageItem> items_;
};

}  // namespace gt::pdf
