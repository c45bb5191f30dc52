#include "screen_audit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextStream>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>

#include "planning/ui/planning_views.h"
#include "planning/week/week_canvas_views.h"
#include "platform/charts/chart_decorations.h"

namespace gt::test {
namespace {

QString pathOf(const QWidget* w, const QWidget* window) {
    QStringList parts;
    for (const QWidget* at = w; at && at != window; at = at->parentWidget()) {
        const QString name = at->objectName();
        if (!name.isEmpty()) {
            parts.prepend(name);
            break;  // object names are unique enough from the nearest named one
        }
        parts.prepend(QString::fromLatin1(at->metaObject()->className()));
    }
    return parts.isEmpty() ? window->objectName() : parts.join(QLatin1Char('/'));
}

bool isViewportOfScrollArea(const QWidget* w) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

// The part of the widget a coach can see, in the window's coordinates: clipped by every
// ancestor except a scroll area's viewport, whose contents can be scrolled to.
QRect visibleRect(const QWidget* w, const QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* at = w->parentWidget(); at && at != window; at = at->parentWidget()) {
        if (isViewportOfScrollArea(at)) return r;
        r &= QRect(at->mapTo(window, QPoint(0, 0)), at->size());
    }
    return r & window->rect();
}

QString plain(QString text) {
    if (Qt::mightBeRichText(text)) {
        QTextDocument d;
        d.setHtml(text);
        text = d.toPlainText();
    }
    return text;
}

QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

int widest(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// An elided text with the whole one in the tooltip is cut by design.
bool elidesByDesign(const QWidget* w, const QString& shown) {
    return !w->toolTip().isEmpty() && shown.contains(QChar(0x2026));
}

// The part of the widget on the screen: clipped by every ancestor, scroll areas' viewports too.
QRect onScreenRect(const QWidget* w, const QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* at = w->parentWidget(); at && at != window; at = at->parentWidget())
        r &= QRect(at->mapTo(window, QPoint(0, 0)), at->size());
    return r & window->rect();
}

void hideShownTip() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("qtooltip_label")) top->hide();
}

// The tooltip a coach reads resting the mouse on the widget's middle: Qt asks the widget the
// mouse is over (one that lets mouse events through to its parent is not), then its parents.
// Empty for a widget scrolled out of view.
QString tipUnderMouse(QWidget* window, const QWidget* w) {
    const QRect seen = onScreenRect(w, window);
    if (seen.isEmpty()) return QString();
    const QPoint at = seen.center();
    QWidget* under = window->childAt(at);
    if (!under) under = window;
    hideShownTip();
    QHelpEvent asked(QEvent::ToolTip, under->mapFrom(window, at), window->mapToGlobal(at));
    QApplication::sendEvent(under, &asked);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    hideShownTip();
    return tip;
}

bool showsNanOrInf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(nan|inf)(?![A-Za-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// A number written as the double holds it: the binary noise of a decimal ("4.8999999999999995",
// "0.30000000000000004") or more decimals than any shown value has, or such a text cut at its head.
bool showsRawFloat(const QString& text) {
    static const QRegularExpression raw(
        QStringLiteral("\\d\\.\\d*(9{5,}|0{5,}[1-9])|\\d\\.\\d{7,}|\u2026\\d*(9{4,}|0{4,}[1-9])"));
    return raw.match(text).hasMatch();
}

// Texts that end in an ellipsis by their own wording (an action that asks more, a wait).
bool ellipsisOfItsWording(const QString& text) {
    static const QStringList own = {QStringLiteral("Download folder\u2026"), QStringLiteral("Reading\u2026")};
    return own.contains(text);
}

// A text cut by the code that set it: an ellipsis the screen did not word, no tooltip with the whole.
bool elidedUnasked(const QWidget* w, const QString& text) {
    return text.contains(QChar(0x2026)) && w->toolTip().isEmpty() && !ellipsisOfItsWording(text);
}

// The columns a coach reads a table by: who, where and the result.
bool identifyingColumn(const QString& header) {
    const QString h = header.trimmed().toLower();
    return h == QLatin1String("name") || h == QLatin1String("athlete") || h == QLatin1String("total") ||
           h == QLatin1String("total time") || h == QLatin1String("pos") || h == QLatin1String("pos.") ||
           h == QLatin1String("sprint");
}

class Auditor {
public:
    Auditor(QWidget* window, QString screen, const std::vector<DeclaredOverlay>& overlays)
        : window_(window), screen_(std::move(screen)), overlays_(overlays) {}

    std::vector<AuditFinding> run() {
        checkFrame();
        checkScrolled();
        checkTitle();
        walk(window_);
        return std::move(findings_);
    }

private:
    void add(const char* kind, const QWidget* w, const QString& text) {
        findings_.push_back({QString::fromLatin1(kind), pathOf(w, window_), text});
    }
    void seen(const QWidget* w, const QString& text) {
        if (showsNanOrInf(text)) add("nan", w, text);
        if (showsRawFloat(text)) add("raw", w, text);
    }

    void checkFrame() {
        QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen->availableGeometry();
        const QRect frame = window_->frameGeometry();
        if (!available.contains(frame))
            add("frame", window_,
                QStringLiteral("%1x%2 at %3,%4")
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(frame.x())
                    .arg(frame.y()));
    }

    // A window whose contents need more than the screen gives is opened with them in a scroll
    // area (window_fit.cpp): the coach scrolls the whole screen to reach its lowest controls.
    void checkScrolled() {
        const auto* scroll =
            window_->findChild<QAbstractScrollArea*>(window_->objectName() + QStringLiteral("_scroll"));
        if (!scroll) return;
        const QWidget* contents =
            window_->findChild<QWidget*>(window_->objectName() + QStringLiteral("_contents"));
        const QSize needs = contents ? contents->minimumSizeHint() : QSize();
        add("scrolls", window_,
            QStringLiteral("contents need %1x%2 in %3x%4")
                .arg(needs.width())
                .arg(needs.height())
                .arg(window_->width())
                .arg(window_->height()));
    }

    // A window without a title of its own reads as the program's name in the title bar.
    void checkTitle() {
        const QString title = window_->windowTitle().trimmed();
        if (title.isEmpty() || title == QCoreApplication::applicationName() ||
            title == QGuiApplication::applicationDisplayName())
            add("title", window_, title.isEmpty() ? QStringLiteral("no title") : title);
    }

    bool shown(const QWidget* w) const { return w->isVisible() && !visibleRect(w, window_).isEmpty(); }

    void walk(QWidget* parent) {
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QList<QWidget*> visible;
        for (QWidget* c : children)
            if (!c->isWindow() && c->isVisible()) visible.append(c);
        if (!composite(parent)) checkOverlaps(parent, visible);
        for (QWidget* c : visible) {
            if (!shown(c)) {
                checkReach(c);
                continue;
            }
            checkTexts(c);
            if (!composite(c))
                walk(c);
            else if (auto* view = qobject_cast<QAbstractItemView*>(c))
                walkItemView(view);
        }
    }

    // Widgets whose children are their own parts: their texts are checked as a whole.
    static bool composite(const QWidget* w) {
        return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w) ||
               qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w);
    }

    // An item view's own parts are skipped; widgets placed on it or in its viewport are not.
    void walkItemView(QAbstractItemView* view) {
        QList<QWidget*> placed;
        for (QWidget* c : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible() && !internal(c) && c != view->viewport()) placed.append(c);
        checkOverlaps(view, placed);
        for (QWidget* c : placed) {
            if (!shown(c)) continue;
            checkTexts(c);
            if (!composite(c)) walk(c);
        }
        for (QWidget* c : view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible() && shown(c)) {
                checkTexts(c);
                if (!composite(c)) walk(c);
            }
    }

    static bool internal(const QWidget* w) {
        return w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QScrollBar*>(w) ||
               QLatin1String(w->metaObject()->className()) == QLatin1String("QTableCornerButton");
    }

    bool declaredOverlay(const QWidget* w) const {
        for (const DeclaredOverlay& o : overlays_)
            // "screen/view" audits a view of the screen: the screen's overlays hold there too.
            if ((screen_ == QLatin1String(o.screen) ||
                 screen_.startsWith(QLatin1String(o.screen) + QLatin1Char('/'))) &&
                w->objectName() == QLatin1String(o.object))
                return true;
        return false;
    }

    void checkOverlaps(QWidget* parent, const QList<QWidget*>& children) {
        if (isViewportOfScrollArea(parent) && qobject_cast<QAbstractItemView*>(parent->parentWidget()))
            return;
        QList<QWidget*> solid;
        for (QWidget* c : children)
            if (!internal(c) && !declaredOverlay(c) && !c->geometry().isEmpty()) solid.append(c);
        for (int i = 0; i < solid.size(); ++i)
            for (int j = i + 1; j < solid.size(); ++j) {
                const QRect common = solid[i]->geometry() & solid[j]->geometry();
                if (common.width() > 1 && common.height() > 1)
                    add("overlap", solid[i], QStringLiteral("over ") + pathOf(solid[j], window_));
            }
    }

    // A control shown by the screen but lying wholly outside its window or its panel, where no
    // scrolling brings it: the coach cannot see or reach it.
    void checkReach(QWidget* w) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = withoutMnemonic(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = plain(l->text());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text().isEmpty() ? e->placeholderText() : e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            text = c->currentText();
        else if (!qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QAbstractItemView*>(w))
            return;
        if (internal(w)) return;
        add("unreachable", w, text);
    }

    void checkTexts(QWidget* w) {
        const QRect seenRect = visibleRect(w, window_);
        // A table or text view its panel cuts: its rows' ends and its scroll bar are out of reach.
        if (qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QHeaderView*>(w) && !internal(w) &&
            seenRect.size() != w->size())
            add("cut", w,
                QStringLiteral("%1x%2 of %3x%4 shown")
                    .arg(seenRect.width())
                    .arg(seenRect.height())
                    .arg(w->width())
                    .arg(w->height()));
        // A control its parent's or the window's edge cuts.
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
             qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w)) &&
            !internal(w) && (seenRect.width() < w->width() - 1 || seenRect.height() < w->height() - 1))
            add("edge", w,
                QStringLiteral("%1x%2 of %3x%4 shown")
                    .arg(seenRect.width())
                    .arg(seenRect.height())
                    .arg(w->width())
                    .arg(w->height()));
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) checkStepper(spin);
        if (auto* tile = dynamic_cast<planning_ui::SessionBox*>(w)) checkTile(tile);
        if (auto* view = qobject_cast<QGraphicsView*>(w)) checkScene(view);
        if (auto* label = qobject_cast<QLabel*>(w)) return checkLabel(label, seenRect);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return checkButton(button, seenRect);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return checkLineEdit(edit, seenRect);
        if (auto* bar = qobject_cast<QTabBar*>(w)) return checkTabs(bar);
        if (auto* header = qobject_cast<QHeaderView*>(w)) return checkHeader(header);
        if (auto* table = qobject_cast<QTableView*>(w)) {
            checkColumns(table);
            return checkCells(table);
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) return checkCombo(combo, seenRect);
    }

    // A week planner's tile draws its texts itself: each fits its frame, or is cut at its tail
    // with the whole title in the tile's tooltip.
    void checkTile(planning_ui::SessionBox* tile) {
        for (const auto& drawn : tile->drawnTexts()) {
            if (drawn.text.isEmpty()) continue;
            seen(tile, drawn.text);
            if (QFontMetricsF(drawn.font).horizontalAdvance(drawn.text) > drawn.frame.width() + 1)
                add("cut", tile, QStringLiteral("tile text ") + drawn.text);
            else if (drawn.text.contains(QChar(0x2026)) && tile->toolTip().isEmpty())
                add("elided", tile, QStringLiteral("tile text ") + drawn.text);
            else if (drawn.text.contains(QChar(0x2026)))
                checkTipReached(tile, QStringLiteral("tile text ") + drawn.text);
        }
    }

    // A text cut with its whole in the widget's tooltip is read whole only if resting the mouse
    // on it shows that tooltip.
    void checkTipReached(const QWidget* w, const QString& shown) {
        if (onScreenRect(w, window_).isEmpty()) return;
        if (tipUnderMouse(window_, w) != w->toolTip())
            add("tip", w, shown + QStringLiteral(": the mouse on it shows no tooltip with the whole"));
    }

    // A spin box narrower than its size hint squeezes its value or its arrows to a sliver; a
    // stepper (a spin box showing its arrows only) needs the arrows' room within its frame.
    void checkStepper(QAbstractSpinBox* spin) {
        if (internal(spin)) return;
        const auto* own = spin->findChild<QLineEdit*>();
        QSize want = spin->sizeHint();
        if (own && own->isHidden()) {
            QStyleOptionSpinBox option;
            option.initFrom(spin);
            option.frame = spin->hasFrame();
            option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            option.rect = QRect(0, 0, 100, want.height());
            const int arrows = spin->style()
                                   ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin)
                                   .width();
            want.setWidth(arrows +
                          2 * spin->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, spin));
        }
        if (spin->width() < want.width() - 1 || spin->height() < std::min(want.height(), 22) - 1)
            add("squeezed", spin,
                QStringLiteral("%1x%2, wants %3x%4")
                    .arg(spin->width())
                    .arg(spin->height())
                    .arg(want.width())
                    .arg(want.height()));
    }

    // A chart's texts are items of its scene: an axis label or title the chart had no room for
    // is drawn cut, with an ellipsis.
    void checkScene(QGraphicsView* view) {
        if (!view->scene()) return;
        if (auto* chartView = qobject_cast<QChartView*>(view); chartView && chartView->chart())
            checkValueAxes(view, *chartView->chart());
        if (auto* chartView = qobject_cast<QChartView*>(view); chartView && chartView->chart())
            if (const auto* d = charts::ChartDecorations::of(*chartView->chart()); d && d->centreText)
                for (const QString& line :
                     charts::centreTextLines(*d->centreText, d->holeRect(*chartView->chart())))
                    if (line.contains(QChar(0x2026)))
                        add("elided", view, QStringLiteral("centre text ") + line);
        for (QGraphicsItem* item : view->scene()->items()) {
            if (!item->isVisible()) continue;
            QString text;
            QRectF glyphs = item->boundingRect();
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(item)) {
                text = t->toPlainText();
                const qreal margin = t->document()->documentMargin();
                glyphs.adjust(margin, margin, -margin, -margin);
            } else if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
                text = t->text();
            }
            if (text.trimmed().isEmpty()) continue;
            seen(view, text);
            // A place of an axis the chart has no name for.
            if (text.trimmed() == QLatin1String("?")) add("unknown", view, QStringLiteral("chart text ?"));
            const QRect onView = view->mapFromScene(item->mapToScene(glyphs)).boundingRect();
            if (text.contains(QChar(0x2026)) || text.contains(QLatin1String("...")))
                add("elided", view, QStringLiteral("chart text ") + text);
            else if (!view->viewport()->rect().contains(onView.adjusted(1, 1, -1, -1)))
                add("cut", view,
                    QStringLiteral("chart text %1 at %2,%3 %4x%5")
                        .arg(text)
                        .arg(onView.x())
                        .arg(onView.y())
                        .arg(onView.width())
                        .arg(onView.height()));
        }
    }

    // A value axis names each of its ticks once: two labels alike ("0.1 %" twice) read as a
    // wrong scale.
    void checkValueAxes(QGraphicsView* view, QChart& chart) {
        for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
            auto* values = qobject_cast<QCategoryAxis*>(axis);
            if (!values || !values->isVisible() || !values->labelsVisible()) continue;
            QStringList seen;
            for (QString label : values->categoriesLabels()) {
                label.remove(QChar(0x200B));  // the suffix that keeps a category's labels apart
                if (!label.trimmed().isEmpty() && seen.contains(label)) {
                    add("repeat", view, QStringLiteral("axis label ") + label);
                    break;
                }
                seen << label;
            }
        }
    }

    // The identifying and total columns are seen at the table's opening size, without scrolling.
    void checkColumns(QTableView* table) {
        QHeaderView* header = table->horizontalHeader();
        QAbstractItemModel* model = table->model();
        if (!header || !model || header->isHidden()) return;
        const int room = table->viewport()->width();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            const QString text = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (!identifyingColumn(text)) continue;
            const int left = header->sectionPosition(i);
            if (left + header->sectionSize(i) > room + 1)
                add("column", table,
                    QStringLiteral("%1 at %2..%3 of %4 shown")
                        .arg(text)
                        .arg(left)
                        .arg(left + header->sectionSize(i))
                        .arg(room));
            const QString h = text.trimmed().toLower();
            if (h == QLatin1String("name") || h == QLatin1String("athlete")) checkNamesReadable(table, i);
        }
    }

    // A name cut to its column (its whole in the tooltip) still reads: at least its first
    // readableNameCharacters characters are seen.
    void checkNamesReadable(QTableView* table, int column) {
        QAbstractItemModel* model = table->model();
        const int width = table->horizontalHeader()->sectionSize(column);
        for (int r = 0; r < std::min(model->rowCount(table->rootIndex()), 60); ++r) {
            if (table->isRowHidden(r)) continue;
            const QModelIndex index = model->index(r, column, table->rootIndex());
            const QString name = index.data(Qt::DisplayRole).toString();
            if (name.size() <= readableNameCharacters) continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics fm(font.canConvert<QFont>() ? font.value<QFont>() : table->font());
            const int needed = fm.horizontalAdvance(name.left(readableNameCharacters) + QChar(0x2026)) + 6;
            if (width < needed) {
                add("cut", table,
                    QStringLiteral("name \"%1\" cut to %2 of %3 px").arg(name).arg(width).arg(needed));
                return;
            }
        }
    }
    static constexpr int readableNameCharacters = 18;

    // The list a pop-up opens shows each of its items whole, or cut with the whole in the item's
    // tooltip.
    void checkComboList(QComboBox* combo) {
        if (!combo->isEnabled() || combo->count() == 0 || internal(combo)) return;
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QRect room = list->viewport()->rect();
        for (int i = 0; i < std::min(combo->count(), 60); ++i) {
            const QModelIndex index = list->model()->index(i, combo->modelColumn(), list->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || index.data(Qt::ToolTipRole).toString() == text) continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics fm(font.canConvert<QFont>() ? font.value<QFont>() : list->font());
            if (widest(fm, text) + 6 > room.width()) {
                add("cut", combo, QStringLiteral("list item ") + text);
                break;
            }
        }
        combo->hidePopup();
    }

    void checkCombo(QComboBox* combo, const QRect& seenRect) {
        checkComboList(combo);
        const QString text = combo->currentText();
        if (text.isEmpty()) return;
        seen(combo, text);
        // What the box draws: an editable box shows its field's text (a field that cuts a long
        // name at its tail says so in `shownText`), with the keyboard in it as well.
        QString drawn = text;
        if (const QLineEdit* edit = combo->isEditable() ? combo->lineEdit() : nullptr) {
            const QVariant own = edit->property("shownText");
            drawn = own.typeId() == QMetaType::QString ? own.toString() : edit->text();
        }
        // A box that shows a long name cut at its tail has the whole name in its tooltip.
        if (drawn != text && drawn.contains(QChar(0x2026)) && combo->toolTip() == text) return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.currentText = text;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int have = std::min(field.width(), seenRect.width() - (combo->width() - field.width()));
        if (combo->fontMetrics().horizontalAdvance(drawn) > have + 1)
            add("cut", combo,
                combo->hasFocus() ? drawn + QStringLiteral(" (chosen, in the keyboard's focus)") : drawn);
    }

    void checkLabel(QLabel* label, const QRect& seenRect) {
        const QString text = plain(label->text());
        if (text.trimmed().isEmpty()) return;
        seen(label, text);
        if (elidedUnasked(label, text)) add("elided", label, text);
        if (elidesByDesign(label, text)) return checkTipReached(label, text);
        const QSize want = label->sizeHint();
        const QRect inside = label->contentsRect();
        const int haveWidth = std::min(seenRect.width(), label->width());
        const int haveHeight = std::min(seenRect.height(), label->height());
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > haveHeight + 2 || seenRect.width() < label->width()) add("cut", label, text);
            return;
        }
        Q_UNUSED(inside);
        if (want.width() > haveWidth + 1 || want.height() > haveHeight + 3)
            add("cut", label,
                QStringLiteral("%1 (%2x%3 of %4x%5)")
                    .arg(text)
                    .arg(haveWidth)
                    .arg(haveHeight)
                    .arg(want.width())
                    .arg(want.height()));
    }

    void checkButton(QAbstractButton* button, const QRect& seenRect) {
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty()) {
            const auto* tool = qobject_cast<QToolButton*>(button);
            if (button->icon().isNull() && !qobject_cast<QCheckBox*>(button) &&
                !qobject_cast<QRadioButton*>(button) && button->toolTip().isEmpty() &&
                !(tool && tool->arrowType() != Qt::NoArrow))
                add("unlabeled", button, QStringLiteral("a button without text, picture or tooltip"));
            return;
        }
        seen(button, text);
        if (elidedUnasked(button, text)) add("elided", button, text);
        if (elidesByDesign(button, text)) return checkTipReached(button, text);
        if (auto* tool = qobject_cast<QToolButton*>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement part = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button))
            part = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            part = QStyle::SE_RadioButtonContents;
        QRect contents = qobject_cast<QToolButton*>(button)
                             ? button->rect().adjusted(3, 3, -3, -3)
                             : button->style()->subElementRect(part, &option, button);
        const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int needed = widest(button->fontMetrics(), text) + iconRoom;
        const int have = std::min(contents.width(), seenRect.width());
        if (needed > have + 1 ||
            button->fontMetrics().height() > std::min(button->height(), seenRect.height()) + 2)
            add("cut", button, text);
    }

    void checkLineEdit(QLineEdit* edit, const QRect& seenRect) {
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if (text.isEmpty()) return;
        seen(edit, text);
        if (edit->echoMode() != QLineEdit::Normal) return;
        const QMargins margins = edit->textMargins();
        const int frame =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const int have =
            std::min(edit->width(), seenRect.width()) - 2 * frame - 4 - margins.left() - margins.right();
        if (edit->fontMetrics().horizontalAdvance(text) > have + 1) add("cut", edit, text);
    }

    void checkTabs(QTabBar* bar) {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i)) continue;
            const QString text = withoutMnemonic(bar->tabText(i));
            seen(bar, text);
            const QRect tab = bar->tabRect(i);
            const int needed = bar->fontMetrics().horizontalAdvance(text) + 8;
            if (tab.width() < needed || !bar->rect().contains(tab)) add("cut", bar, text);
        }
    }

    void checkHeader(QHeaderView* header) {
        QAbstractItemModel* model = header->model();
        if (!model) return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) <= 0) continue;
            const QString text = model->headerData(i, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            seen(header, text);
            if (text.contains(QChar(0x2026))) add("elided", header, QStringLiteral("header ") + text);
            const QVariant fontRole = model->headerData(i, header->orientation(), Qt::FontRole);
            const QFont font = fontRole.canConvert<QFont>() ? fontRole.value<QFont>() : header->font();
            const QFontMetrics fm(font);
            int needed = 2 * margin;
            if (header->orientation() == Qt::Horizontal) {
                needed += widest(fm, text);
                if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
                    needed += fm.height();
            } else {
                needed += fm.height() * int(text.count(QLatin1Char('\n')) + 1);
            }
            if (header->sectionSize(i) < needed)
                add("cut", header, QStringLiteral("header ") + text);
            else if (header->orientation() == Qt::Horizontal && titleCutAtEdge(header, i, widest(fm, text)))
                add("cut", header, QStringLiteral("header ") + text + QStringLiteral(" at the edge"));
        }
    }

    // A title whose first letters are in view and its last beyond the view's right edge reads as
    // a word of its own ("xTim"); a column wholly past the edge is one to scroll to.
    static bool titleCutAtEdge(const QHeaderView* header, int section, int textWidth) {
        const int start = header->sectionViewportPosition(section);
        const int size = header->sectionSize(section);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QVariant own = header->model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole);
        const Qt::Alignment align = own.isValid() ? Qt::Alignment(own.toInt()) : header->defaultAlignment();
        int left = start + margin;
        if (align & Qt::AlignHCenter)
            left = start + (size - textWidth) / 2;
        else if (align & Qt::AlignRight)
            left = start + size - margin - textWidth;
        const int room = header->viewport()->width();
        return left < room && left + textWidth > room;
    }

    // The width a column's title and widest cell (of the first rows) need on one line.
    static int neededWidth(const QTableView* table, int column) {
        const QAbstractItemModel* model = table->model();
        const QHeaderView* header = table->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        int needed =
            2 * margin + widest(header->fontMetrics(), model->headerData(column, Qt::Horizontal).toString());
        for (int r = 0; r < std::min(model->rowCount(table->rootIndex()), 60); ++r) {
            const QModelIndex index = model->index(r, column, table->rootIndex());
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics fm(font.canConvert<QFont>() ? font.value<QFont>() : table->font());
            needed = std::max(needed, widest(fm, index.data(Qt::DisplayRole).toString()) + 6);
            // A check box or a picture beside the text takes its own room.
            if (index.data(Qt::CheckStateRole).isValid() || !index.data(Qt::DecorationRole).isNull())
                needed += 24;
        }
        return needed;
    }

    // The width the table could give `column`: the room right of its last column and what a
    // column stretched over the leftover room holds beyond its texts, when no column scrolls out.
    static int spareWidth(const QTableView* table, int column) {
        const QHeaderView* header = table->horizontalHeader();
        if (!header || header->count() == 0) return 0;
        const int room = table->viewport()->width();
        const int used = header->length();
        if (used > room) return 0;
        int spare = room - used;
        int last = -1;  // the last column shown, in the header's order
        for (int v = header->count() - 1; v >= 0 && last < 0; --v)
            if (!header->isSectionHidden(header->logicalIndex(v))) last = header->logicalIndex(v);
        for (int c = 0; c < header->count(); ++c) {
            if (c == column || header->isSectionHidden(c)) continue;
            const bool stretched = header->sectionResizeMode(c) == QHeaderView::Stretch ||
                                   (c == last && header->stretchLastSection());
            if (stretched) spare += std::max(0, header->sectionSize(c) - neededWidth(table, c));
        }
        return spare;
    }

    void checkCells(QTableView* table) {
        QAbstractItemModel* model = table->model();
        if (!model) return;
        const QRect viewport = table->viewport()->rect();
        const int rows = std::min(model->rowCount(table->rootIndex()), 60);
        for (int r = 0; r < rows; ++r) {
            if (table->isRowHidden(r)) continue;
            for (int c = 0; c < model->columnCount(table->rootIndex()); ++c) {
                if (table->isColumnHidden(c)) continue;
                const QModelIndex index = model->index(r, c, table->rootIndex());
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                seen(table, text);
                if (text.contains(QChar(0x2026)) && index.data(Qt::ToolTipRole).toString().isEmpty())
                    add("elided", table,
                        QStringLiteral("cell %1 of column %2")
                            .arg(text, model->headerData(c, Qt::Horizontal).toString()));
                if (table->indexWidget(index) || table->rowSpan(r, c) > 1 || table->columnSpan(r, c) > 1)
                    continue;
                const QRect cell = table->visualRect(index);
                if (!viewport.intersects(cell)) continue;
                if (index.data(Qt::ToolTipRole).toString() == text) continue;
                const QVariant fontRole = index.data(Qt::FontRole);
                const QFont font = fontRole.canConvert<QFont>() ? fontRole.value<QFont>() : table->font();
                const QFontMetrics fm(font);
                const int needed = widest(fm, text) + 6;
                // A table that wraps its cells shows a long text on more lines of a higher row.
                const bool wrapsWhole =
                    table->wordWrap() &&
                    fm.boundingRect(QRect(0, 0, cell.width() - 6, 10000), Qt::TextWordWrap, text).height() <=
                        cell.height() &&
                    fm.boundingRect(QRect(0, 0, cell.width() - 6, 10000), Qt::TextWordWrap, text).width() <=
                        cell.width() - 6;
                // A season planning's event cell draws its text turned, along the cell's height.
                if (dynamic_cast<planning_ui::WeekLabelDelegate*>(table->itemDelegateForIndex(index))) {
                    const QSize room = planning_ui::WeekLabelDelegate::textRoom(cell);
                    if (widest(fm, text) > room.width() || fm.height() > room.height())
                        add("cut", table,
                            QStringLiteral("turned cell %1 of column %2")
                                .arg(text, model->headerData(c, Qt::Horizontal).toString()));
                    continue;
                }
                if (cell.width() < needed && !wrapsWhole)
                    add("cut", table,
                        QStringLiteral("cell %1 of column %2")
                            .arg(text, model->headerData(c, Qt::Horizontal).toString()));
                // A text wrapped onto more lines while the table has room to spare (beside its
                // columns, or in a column wider than its texts) reads broken for nothing: its
                // column could take the room.
                else if (cell.width() < needed && !text.contains(QLatin1Char('\n')) &&
                         spareWidth(table, c) >= needed - cell.width())
                    add("wraps", table,
                        QStringLiteral("cell %1 of column %2 on more lines, %3 px to spare")
                            .arg(text, model->headerData(c, Qt::Horizontal).toString())
                            .arg(spareWidth(table, c)));
            }
        }
    }

    QWidget* window_;
    QString screen_;
    const std::vector<DeclaredOverlay>& overlays_;
    std::vector<AuditFinding> findings_;
};

}  // namespace

QString AuditFinding::line() const {
    return kind + QLatin1Char(' ') + object + QStringLiteral(": ") + text;
}

std::vector<AuditFinding> auditWindow(QWidget* window, const QString& screen,
                                      const std::vector<DeclaredOverlay>& overlays) {
    return Auditor(window, screen, overlays).run();
}

// "screen | finding line" per line; '#' starts a comment.
std::map<QString, std::set<QString>> allowedFindings() {
    std::map<QString, std::set<QString>> allowed;
    QFile file(QStringLiteral(GT_AUDIT_ALLOWED));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return allowed;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const int bar = line.indexOf(QStringLiteral(" | "));
        if (bar < 0) continue;
        allowed[line.left(bar)].insert(line.mid(bar + 3));
    }
    return allowed;
}

QStringList unexpectedFindings(QWidget* window, const QString& screen,
                               const std::vector<DeclaredOverlay>& overlays) {
    const std::set<QString> allowed = allowedFindings()[screen];
    std::set<QString> found;
    for (const AuditFinding& f : auditWindow(window, screen, overlays)) found.insert(f.line());
    QStringList unexpected;
    for (const QString& line : found)
        if (!allowed.count(line)) unexpected << screen + QStringLiteral(" | ") + line;
    for (const QString& line : allowed)
        if (!found.count(line))
            std::printf("mended, drop from the allow-list: %s | %s\n", qPrintable(screen), qPrintable(line));
    return unexpected;
}

}  // namespace gt::test
