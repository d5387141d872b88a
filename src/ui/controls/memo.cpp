#include "ui/controls/memo.h"

#include <QMimeData>
#include <utility>

#include "platform/qt/qt_text.h"

namespace sonavel {

namespace {

// Wrapping between words costs Qt the square of a word's length, and pages hold "words" of a
// megabyte. From this size on, a text is wrapped between any two characters instead.
constexpr size_t kLongTextBytes = 16 << 10;

// Qt's own toPlainText would also turn no-break spaces into blanks.
QString WithLineFeeds(QString raw) {
    return raw.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
}

std::string TMemo::Text() {
    InsertPending();
    return WithLineFeeds(document()->toRawText()).toStdString();
}

void TMemo::SetText(std::string_view text) {
    pending_.clear();
    clear();  // or a long text that is about to go would be wrapped anew
    setWordWrapMode(text.size() < kLongTextBytes ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                 : QTextOption::WrapAnywhere);
    setPlainText(ToQString(text));
}

void TMemo::Add(std::string text) {
    pending_.push_back(std::move(text));
    if (isVisible()) InsertPending();
}

void TMemo::showEvent(QShowEvent* event) {
    InsertPending();
    QPlainTextEdit::showEvent(event);
}

// Qt's own offers the selection as HTML too, which a web editor would prefer to the tag's text.
QMimeData* TMemo::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(WithLineFeeds(textCursor().selectedText()));
    return data;
}

void TMemo::InsertPending() {
    if (pending_.empty()) return;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const int caret = textCursor().position();
    for (const std::string& text : std::exchange(pending_, {})) {
        if (text.size() >= kLongTextBytes) setWordWrapMode(QTextOption::WrapAnywhere);
        end.insertText(ToQString(text) + "\r\n");
    }

    // A caret at the old end has been pushed along and would scroll the beginning out of view.
    end.setPosition(caret);
    setTextCursor(end);
}

}  // namespace sonavel
