/*
 * Builds a synthetic chart page by appending whole table rows until the requested size is reached,
 * so the result overshoots by up to one row and the closing markup. The player argument decides
 * whether the address param goes into each row, into one object after the table, or nowhere.
 * Nothing is random, so equal arguments give equal pages and timings stay comparable.
 */
#include "player_page.h"

#include "text/text.h"

namespace sonavel {

std::string PlayerPage(size_t bytes, Player player, std::string_view address) {
    const std::string urlParam = Concat({"<param name=\"URL\" value=\"", address, "\">\r\n"});
    constexpr std::string_view kReview = "가을밤에 듣기 좋은 잔잔한 노래입니다. ";

    std::string page = "<table class=\"chart\">\r\n";
    for (size_t row = 1; page.size() < bytes; ++row) {
        const std::string id = std::to_string(row * 7919);
        page += Concat({"<tr><td class=\"rank\">", std::to_string(row),
                        "</td>\r\n<td><a href=\"/song/view.asp?id=", id,
                        "&amp;from=chart\"><img src=\"/cover/", id,
                        ".jpg\" alt=\"앨범 표지\"> 그대와 걷던 길</a></td>\r\n<td><p>"});
        // The "<=" gives each row at least one copy and varies the row length: row 1 gets 2
        // copies, row 2 gets 5 and row 7 gets 1.
        for (size_t i = 0; i <= row * row % 7; ++i) page += kReview;
        page += Concat({"</p></td>\r\n<td><OBJECT id=\"sample", id,
                        "\" classid=\"CLSID:22D6F312-B0F6-11D0-94AB-0080C74C7E95\">\r\n",
                        "<PARAM NAME=\"AutoStart\" VALUE=\"0\">\r\n",
                        "<param name=\"ShowControls\" value=\"1\">\r\n",
                        player == Player::InEveryEntry ? urlParam : "",
                        "<embed src=\"mms://media.example/sample/", id,
                        ".asf\" width=\"300\" height=\"45\">\r\n</OBJECT>\r\n",
                        "<bgsound src=\"http://media.example/jingle/", id,
                        ".mid\" loop=\"1\"></td></tr>\r\n"});
    }
    page += "</table>\r\n";
    if (player == Player::AtTheEnd) page += Concat({"<object>", urlParam, "</object>"});
    return page;
}

}  // namespace sonavel
