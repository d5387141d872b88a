#include "ui/controls/list_box.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/qt/qt_text.h"

namespace sonavel {

namespace {

class LineDelegate final : public QStyledItemDelegate {
public:
    explicit LineDelegate(TListBox& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {0, list_.ItemHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!list_.OnDrawItem) return QStyledItemDelegate::paint(painter, option, index);

        painter->save();
        painter->setFont(list_.font());
        list_.OnDrawItem(*painter, index.row(), option.rect);
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const TListBox& list_;
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new LineDelegate(*this));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);

    connect(this, &QListWidget::itemSelectionChanged, this, [this] { Fire(OnClick); });
    // A click on the line that is selected already changes no selection.
    connect(this, &QListWidget::itemClicked, this, [this] { Fire(OnClick); });
}

void TListBox::Add(std::string_view text) {
    addItem(ToQString(text));
}

int TListBox::ItemIndex() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void TListBox::SetItemIndex(int index) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
}

std::string TListBox::Entry(int validIndex) const {
    return item(validIndex)->text().toStdString();
}

}  // namespace sonavel
