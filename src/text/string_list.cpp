#include "text/string_list.h"

#include <stdexcept>

#include "text/text.h"

namespace sonavel {

std::string TStrings::Get(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(Concat({"List index out of bounds (", std::to_string(index), ")"}));
    }
    return Entry(index);
}

void TStrings::Assign(const TStrings& source) {
    Clear();
    for (int i = 0; i < source.Count(); ++i) Add(source.Get(i));
}

std::string TStringList::TakeFirst() {
    std::string first = Get(0);
    entries_.pop_front();
    return first;
}

}  // namespace sonavel
