#pragma once
// The plain controls the split taker's panes are built of, each named after its outlet.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace gt::splittaker {

// The pop-up's items are the vocabulary's, in its order.
template <typename List>
void fillCombo(QComboBox* combo, const List& items) {
    combo->clear();
    for (const auto& item : items)
        combo->addItem(QString::fromUtf8(item.data(), static_cast<int>(item.size())));
}

inline QComboBox* combo(QWidget* parent, const char* name, bool editable) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

inline QLineEdit* field(QWidget* parent, const char* name, int width = 0) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    if (width > 0) f->setFixedWidth(width);
    return f;
}

inline QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 11px;"));
    return l;
}

inline QWidget* pane(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace gt::splittaker
