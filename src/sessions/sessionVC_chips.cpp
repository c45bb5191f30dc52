// The advanced search's chips: one per athlete or tag searched for, each with its "x" button,
// laid out in rows in their scroll views.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "sessions/advanced_search.h"
#include "sessions/sessionVC.h"

namespace gt {
namespace {

// QColor::name() gives "#rrggbb" without alpha, so a translucent colour would come out opaque.
QString css(const QColor& c) {
    return c.name();
}

// One chip: the entry's text and its "x" button, coloured; `onRemove` gets the chip's index.
QWidget* makeChip(QWidget* container, const QString& text, int index, const ChipColors& colors,
                  const QRectF& frame, const std::function<void(int)>& onRemove) {
    auto* chip = new QWidget(container);
    chip->setObjectName(QStringLiteral("chip%1").arg(index));
    chip->setAttribute(Qt::WA_StyledBackground);
    // The rule names this chip's own id, which keeps its background from spreading to the label
    // and the button inside.
    chip->setStyleSheet(QStringLiteral("QWidget#chip%1 { background: %2; border-radius: 5px; }")
                            .arg(index)
                            .arg(css(colors.chip)));
    auto* label = new QLabel(text, chip);
    label->adjustSize();
    label->move(0, 0);
    auto* x = new QPushButton(QStringLiteral("x"), chip);
    x->setObjectName(QStringLiteral("chipButton%1").arg(index));
    x->setProperty("tag", index);
    x->setFlat(true);
    x->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 5px; }")
                         .arg(css(colors.button)));
    // The button starts 2 pixels right of the label, at 62 for a label 60 wide. A child is clipped
    // to its parent, so the frame's width has to cover both.
    x->setGeometry(label->width() + 2, 0, static_cast<int>(chipButtonWidth), 22);
    // The index is fixed when the chip is made. Removing an entry shifts the later ones, so the
    // chips must be laid out again after each removal.
    QObject::connect(x, &QPushButton::clicked, chip, [onRemove, index] { onRemove(index); });
    // Upward frame coordinates to the widget's downward ones.
    const int height = container->height();
    // In a container 100 high, a frame at y 10 and 18 high counts as 22 high and gets its top at
    // 100 - 10 - 22 = 68. The minimum of 22 keeps the whole button visible.
    chip->setGeometry(static_cast<int>(frame.x()),
                      static_cast<int>(height - frame.y() - std::max(frame.height(), 22.0)),
                      static_cast<int>(frame.width()), static_cast<int>(std::max(frame.height(), 22.0)));
    // A child added to a parent that is already visible stays hidden until it is shown.
    chip->show();
    return chip;
}

// Measures with a throwaway label, sized the same way as the one in makeChip, so the layout is
// known before any chip exists.
ChipSize chipSizeOf(QWidget* container, const QString& text) {
    QLabel probe(text, container);
    probe.adjustSize();
    return {static_cast<double>(probe.width()), static_cast<double>(probe.height())};
}

}  // namespace

void sessionVC::layoutAthleteChips() {
    for (QWidget* v : advAthleSearchVs) delete v;
    // The pointers are dangling after the deletes; left in the list, they would be deleted again
    // at the next layout.
    advAthleSearchVs.clear();
    std::vector<ChipSize> sizes;
    for (const QString& name : advAthleSearch) sizes.push_back(chipSizeOf(advanceAthleteSearchV, name));
    const ChipLayout layout =
        layoutChips(sizes, advanceAthleteSearchV->width(), advanceAthleteSearchV->height());
    // The container takes its new height before any chip is made, because makeChip measures from
    // its bottom edge. A 22 high frame at y 60 lands at 8 in a container 90 high, but at -22 if it
    // were still 60 high.
    advanceAthleteSearchV->resize(advanceAthleteSearchV->width(), static_cast<int>(layout.containerHeight));
    for (int i = 0; i < advAthleSearch.size(); ++i)
        advAthleSearchVs.push_back(makeChip(advanceAthleteSearchV, advAthleSearch[i], i, athleteChipColors(),
                                            layout.chips[static_cast<std::size_t>(i)],
                                            [this](int k) { advAthButA(k); }));
}

// Works like the athlete chips; afterRemoval affects only the colours chosen, not the positions.
void sessionVC::layoutTagChips(bool afterRemoval) {
    for (QWidget* v : advTagViews) delete v;
    advTagViews.clear();
    std::vector<ChipSize> sizes;
    for (const tagStruct& t : advTagList) sizes.push_back(chipSizeOf(advanceTagSearchV, t.tag));
    const ChipLayout layout = layoutChips(sizes, advanceTagSearchV->width(), advanceTagSearchV->height());
    advanceTagSearchV->resize(advanceTagSearchV->width(), static_cast<int>(layout.containerHeight));
    for (std::size_t i = 0; i < advTagList.size(); ++i)
        advTagViews.push_back(makeChip(advanceTagSearchV, advTagList[i].tag, static_cast<int>(i),
                                       tagChipColors(advTagList[i], afterRemoval), layout.chips[i],
                                       [this](int k) { advTagButA(k); }));
}

}  // namespace gt
