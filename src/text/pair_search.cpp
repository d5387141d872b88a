#include "text/pair_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>

// Highway compiles this file once per instruction set and picks the best one at run time.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "text/pair_search.cpp"
#include <hwy/foreach_target.h>
// These have to follow foreach_target.h.
#include <hwy/cache_control.h>
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace sonavel::HWY_NAMESPACE {

size_t FindBytePair(std::string_view text, size_t at, const BytePair& pair,
                    const ConfirmMatch& confirm) {
    namespace hn = hwy::HWY_NAMESPACE;
    constexpr uint8_t kCaseBit = 0x20;
    constexpr size_t kPrefetchDistance = 2048;
    const uint8_t first = pair.first | kCaseBit;
    const uint8_t second = pair.second | kCaseBit;
    const uint8_t otherSecond = pair.otherSecond | kCaseBit;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());

    const hn::CappedTag<uint8_t, 64> d;
    for (; at + pair.distance + Lanes(d) <= text.size(); at += Lanes(d)) {
        hwy::Prefetch(bytes + std::min(at + kPrefetchDistance, text.size()));
        const auto here = Or(LoadU(d, bytes + at), Set(d, kCaseBit));
        const auto later = Or(LoadU(d, bytes + at + pair.distance), Set(d, kCaseBit));
        const auto hits = And(Eq(here, Set(d, first)),
                              Or(Eq(later, Set(d, second)), Eq(later, Set(d, otherSecond))));
        if (AllFalse(d, hits)) continue;

        static_assert(std::endian::native == std::endian::little);
        uint64_t bits = 0;
        StoreMaskBits(d, hits, reinterpret_cast<uint8_t*>(&bits));
        for (; bits != 0; bits &= bits - 1) {
            const size_t hit = at + std::countr_zero(bits);
            if (confirm(hit)) return hit;
        }
    }
    for (; at + pair.distance < text.size(); ++at) {
        const uint8_t later = bytes[at + pair.distance] | kCaseBit;
        const bool hit =
            (bytes[at] | kCaseBit) == first && (later == second || later == otherSecond);
        if (hit && confirm(at)) return at;
    }
    return std::string_view::npos;
}

}  // namespace sonavel::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace sonavel {

HWY_EXPORT(FindBytePair);

size_t FindBytePair(std::string_view text, size_t from, const BytePair& pair,
                    const ConfirmMatch& confirm) {
    return HWY_DYNAMIC_DISPATCH(FindBytePair)(text, from, pair, confirm);
}

}  // namespace sonavel
#endif
