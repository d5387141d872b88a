#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/devtools/lone_surrogates.h"

namespace sonavel {

// Parses what the browser has sent; throws when it is no JSON.
inline nlohmann::json ParseJson(std::string text) {
    return nlohmann::json::parse(ReplaceLoneSurrogates(std::move(text)));
}

}  // namespace sonavel
