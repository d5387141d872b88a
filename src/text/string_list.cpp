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

}  // namespace sonavel
