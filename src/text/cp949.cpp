#include "text/cp949.h"

#include <iconv.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "text/text.h"
#include "text/utf8.h"

namespace sonavel {
namespace {

// What to write for input that cannot be converted, and how many input bytes it stands for.
struct Substitute {
    std::string text;
    size_t bytes;
};

std::string Convert(const char* from, const char* to, std::string_view input,
                    Substitute (*substituteFor)(std::string_view rest)) {
    const iconv_t opened = iconv_open(to, from);
    if (opened == reinterpret_cast<iconv_t>(-1)) {
        throw std::system_error(errno, std::generic_category(), "Cannot convert CP949 text");
    }
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    std::string output;
    while (!input.empty()) {
        char buffer[4096];
        char* in = const_cast<char*>(input.data());
        char* out = buffer;
        size_t inLeft = input.size();
        size_t outLeft = sizeof buffer;
        const bool stuck =
            iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) &&
            errno != E2BIG;
        output.append(buffer, out);
        input.remove_prefix(input.size() - inLeft);
        if (stuck) {
            const Substitute substitute = substituteFor(input);
            output += substitute.text;
            input.remove_prefix(substitute.bytes);
        }
    }
    return output;
}

}  // namespace

std::string DecodeUtf8OrCp949(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : DecodeCp949(bytes);
}

std::string DecodeCp949(std::string_view bytes) {
    return Convert("CP949", "UTF-8", bytes, [](std::string_view rest) {
        // glibc consumes some faulty pairs before it complains; the markup behind them is sound.
        const bool consumed = rest.empty() || static_cast<unsigned char>(rest.front()) < 0x80;
        return Substitute{"\uFFFD", consumed ? 0u : 1u};
    });
}

std::string LowerCaseCp949(std::string_view bytes) {
    std::string lowered(bytes);
    for (size_t at = 0; at < lowered.size(); ++at) {
        const auto byte = static_cast<unsigned char>(lowered[at]);
        const bool beginsPair = byte >= 0x81 && byte <= 0xFE;
        if (beginsPair) {
            ++at;
        } else {
            lowered[at] = LowerCase(lowered[at]);
        }
    }
    return lowered;
}

std::string EncodeHtmlAsCp949(std::string_view html) {
    return Convert("UTF-8", "CP949", html, [](std::string_view rest) {
        const auto [code, bytes] = FirstCharacter(rest).value_or(Utf8Character{0xFFFD, 1});
        return Substitute{Concat({"&#", std::to_string(code), ";"}), bytes};
    });
}

}  // namespace sonavel
