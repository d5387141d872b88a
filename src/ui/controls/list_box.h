#pragma once

#include <QListWidget>
#include <functional>

#include "text/string_list.h"
#include "ui/controls/event.h"

namespace sonavel {

// Lines of one height, at most one of them selected, without horizontal scrolling.
class TListBox final : public QListWidget, public TStrings {
public:
    explicit TListBox(QWidget* parent);

    int Count() const override { return count(); }
    void Add(std::string_view text) override;
    void Clear() override { clear(); }

    // The selected line, or -1.
    int ItemIndex() const;

    // Selects a line and scrolls it into view.
    void SetItemIndex(int index);

    int ItemHeight = 12;

    // Fires when a line is clicked or the selection changes.
    TNotifyEvent OnClick;

    // When set, it draws every line; the list adds nothing but its focus rectangle.
    std::function<void(QPainter& canvas, int index, const QRect& rect)> OnDrawItem;

private:
    std::string Entry(int validIndex) const override;
};

}  // namespace sonavel
