#pragma once

#include <deque>
#include <string>
#include <string_view>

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

    // Replaces all entries by a copy of another list's.
    void Assign(const TStrings& source);

private:
    virtual std::string Entry(int validIndex) const = 0;
};

class TStringList final : public TStrings {
public:
    int Count() const override { return static_cast<int>(entries_.size()); }
    void Add(std::string_view text) override { entries_.emplace_back(text); }
    void Clear() override { entries_.clear(); }

    // Removes and returns the first entry; throws the list-index error when there is none.
    std::string TakeFirst();

private:
    std::string Entry(int validIndex) const override { return entries_[validIndex]; }

    std::deque<std::string> entries_;
};

}  // namespace sonavel
