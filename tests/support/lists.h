#pragma once

#include <string>
#include <vector>

#include "text/string_list.h"

namespace sonavel {

using Texts = std::vector<std::string>;

inline Texts Items(const TStrings& list) {
    Texts items;
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.Get(i));
    return items;
}

inline void Fill(TStrings& list, const Texts& items) {
    list.Clear();
    for (const std::string& item : items) list.Add(item);
}

}  // namespace sonavel
