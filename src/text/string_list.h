#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sonavel {

// A list of texts, whether it is plain data or the items of a list box.
class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual void Add(std::string_view text) = 0;
    virtual void Clear() = 0;

    // Throws the list-index error when there is no such entry.
    std::string Get(int index) const;

private:
    virtual std::string Entry(int validIndex) const = 0;
};

class TStringList final : public TStrings {
public:
    int Count() const override { return static_cast<int>(entries_.size()); }
    void Add(std::string_view text) override { entries_.emplace_back(text); }
    void Clear() override { entries_.clear(); }

private:
    std::string Entry(int validIndex) const override { return entries_[validIndex]; }

    std::vector<std::string> entries_;
};

}  // namespace sonavel
