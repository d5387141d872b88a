#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>
#include <vector>

namespace sonavel {

// Plain text on several lines; long lines wrap.
class TMemo final : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);

    // Line breaks come back as LF.
    std::string Text();
    void SetText(std::string_view text);
    void Clear() { SetText(""); }

    // Appends `text` and a line break.
    void Add(std::string text);

private:
    void showEvent(QShowEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void InsertPending();

    // Added while the memo was hidden. Every capture adds whole pages to the source viewer, which
    // is seldom opened, so laying them out is left until somebody looks.
    std::vector<std::string> pending_;
};

}  // namespace sonavel
