// The Korean code page CP949, which browsers know as "euc-kr".
#pragma once

#include <string>
#include <string_view>

namespace sonavel {

// Text from a server as UTF-8: unchanged when it is valid UTF-8, otherwise read as CP949.
std::string DecodeUtf8OrCp949(std::string_view bytes);

// A byte that is no CP949 becomes U+FFFD.
std::string DecodeCp949(std::string_view bytes);

// Lowers A to Z, but not the second byte of a Korean character, which may equal a capital.
std::string LowerCaseCp949(std::string_view bytes);

// UTF-8 HTML as CP949 bytes; a character that CP949 lacks becomes a numeric character reference.
std::string EncodeHtmlAsCp949(std::string_view html);

}  // namespace sonavel
