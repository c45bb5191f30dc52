#pragma once
// A grey line over an empty list or table that says how rows get in ("Drop race files or
// folders of them here"). It follows the view's size and lets clicks and drops through to the
// view, so the view's drop target keeps them.
#include <QString>

class QAbstractItemModel;
class QAbstractScrollArea;
class QLabel;

namespace gt {

// The hint on the view's viewport, shown; the caller decides when it hides.
QLabel* addEmptyHint(QAbstractScrollArea* view, const QString& text);

// The hint shows exactly while the model has no rows.
void showWhileEmpty(QLabel* hint, QAbstractItemModel* model);

}  // namespace gt
