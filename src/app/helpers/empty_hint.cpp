/*
 * Lays a label over the viewport of a scroll area and ties its visibility to a model's row count.
 * addEmptyHint builds the label and a HintPlacer, which refits it on the viewport's resize and
 * show events. showWhileEmpty is a separate step that hooks the label to the model's signals and
 * sets its first state at once.
 */
#include "app/helpers/empty_hint.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace gt {

namespace {

// Keeps the hint over the whole viewport as it is laid out and resized.
class HintPlacer final : public QObject {
public:
    // The hint is the parent, so the placer is deleted together with the label it positions.
    HintPlacer(QWidget* viewport, QLabel* hint) : QObject(hint), viewport_(viewport), hint_(hint) {
        viewport->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        // False passes the event on, so the viewport still handles its own resize and show.
        return false;
    }

private:
    void place() {
        // Leaves an 8 pixel margin on each side: a 300 by 200 viewport gives a 284 by 184 label at
        // (8, 8).
        if (viewport_ && hint_) hint_->setGeometry(viewport_->rect().adjusted(8, 8, -8, -8));
    }
    QPointer<QWidget> viewport_;
    QPointer<QLabel> hint_;
};

}  // namespace

QLabel* addEmptyHint(QAbstractScrollArea* view, const QString& text) {
    QWidget* viewport = view->viewport();
    auto* hint = new QLabel(text, viewport);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setStyleSheet(QStringLiteral("color: gray;"));
    new HintPlacer(viewport, hint);
    return hint;
}

void showWhileEmpty(QLabel* hint, QAbstractItemModel* model) {
    QPointer<QLabel> label(hint);
    QPointer<QAbstractItemModel> rows(model);
    // rowCount() without a parent index counts top-level rows only.
    auto show = [label, rows] {
        if (label && rows) label->setVisible(rows->rowCount() == 0);
    };
    QObject::connect(model, &QAbstractItemModel::modelReset, hint, show);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, hint, show);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, hint, show);
    show();
}

}  // namespace gt
