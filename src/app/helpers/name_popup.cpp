/*
 * Keeps a combo box wide enough for its longest item, within limits, and puts the current text in
 * the tooltip when it does not fit. A NamePopUpFit object owned by the box does the work: changes
 * in the model run fit, which measures the items again and ends in showTip. A new current text, a
 * resize or a font change runs showTip alone.
 */
#include "app/helpers/name_popup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace gt {
namespace {

class NamePopUpFit final : public QObject {
public:
    NamePopUpFit(QComboBox* box, int least, int most) : QObject(box), box_(box), least_(least), most_(most) {
        // The signals are taken from the model the box has at this moment, so the box needs its
        // final model before this object is made.
        QAbstractItemModel* model = box->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &NamePopUpFit::fit);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &NamePopUpFit::fit);
        connect(model, &QAbstractItemModel::modelReset, this, &NamePopUpFit::fit);
        connect(model, &QAbstractItemModel::dataChanged, this, &NamePopUpFit::fit);
        connect(box, &QComboBox::currentTextChanged, this, &NamePopUpFit::showTip);
        box->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            showTip();
        return false;
    }

private:
    QStyleOptionComboBox option() const {
        QStyleOptionComboBox o;
        o.initFrom(box_);
        // initFrom fills in only general widget state; whether the box is editable has to be added
        // by hand for the style to measure the right kind of box.
        o.editable = box_->isEditable();
        return o;
    }

    void fit() {
        const QFontMetrics fm = box_->fontMetrics();
        int widest = 0;
        for (int i = 0; i < box_->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(box_->itemText(i)));
        const QStyleOptionComboBox o = option();
        const QSize wants =
            box_->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(widest + 4, fm.height()), box_);
        // With limits 180 and 420, a wanted width of 90 becomes 180 and one of 500 becomes 420.
        // std::clamp requires that least is not greater than most.
        box_->setMinimumWidth(std::clamp(wants.width(), least_, most_));
        // The list is not held to the upper limit: a longest name of 600 pixels gives it a minimum
        // of 616.
        if (box_->view()) box_->view()->setMinimumWidth(widest + 16);
        showTip();
    }

    // The chosen name whole in the tooltip when the box's field is narrower than it.
    void showTip() {
        const QString text = box_->currentText();
        QStyleOptionComboBox o = option();
        o.rect = box_->rect();
        const QRect field =
            box_->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, box_);
        // A text that fits sets an empty tooltip, which removes the one left by an earlier, longer
        // name.
        box_->setToolTip(box_->fontMetrics().horizontalAdvance(text) > field.width() ? text : QString());
    }

    QComboBox* box_;
    int least_;
    int most_;
};

}  // namespace

void fitPopUpToNames(QComboBox* box, int least, int most) {
    if (box) new NamePopUpFit(box, least, most);
}

}  // namespace gt
