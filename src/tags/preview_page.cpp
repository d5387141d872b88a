/*
 * Builds the whole preview page in memory: a fixed table layout with the tag in its white middle
 * cell, a title bar above it and the credit line with the home page link below. The text is put
 * together first, then its line ends are changed, and the encoding comes last.
 */
#include "tags/preview_page.h"

#include "settings.h"
#include "text/cp949.h"
#include "text/text.h"

namespace sonavel {

// The tag goes in as it is, without escaping, because the browser has to treat it as markup for
// the preview to play.
std::string PreviewPageBytes(std::string_view tag) {
    // Nothing is put between the pieces, whether a comma parts them or not, so a space between two
    // attributes has to stand inside a literal, as after cellspacing="0".
    const std::string page = Concat({
        R"(<html><head><meta http-equiv="content-type" content="text/html; )"
        R"(charset=euc-kr"><title>Sonavel [ )",
        HomePageAddress,
        " ]  -  태그 미리보기 </title></head>",
        R"(<body bgcolor="gray" text="black" link="blue" vlink="blue" alink="red">)",
        R"(<table style="border-collapse:collapse;" align="center" cellspacing="0" )"
        R"(width="363"><tr>)",
        R"(<td width="359" height="29" style="border-top-width:0; border-right-width:0; )"
        "border-bottom-width:1px; border-left-width:0; border-color:black; "
        "border-top-style:none; border-right-style:none; border-bottom-style:solid; "
        R"(border-left-style:none;" align="top"><SPAN style="FONT-SIZE: 9pt">)",
        R"(<FONT face="굴림" color="white">Sonavel &gt;&gt; 태그 미리보기</FONT>)"
        "<FONT face=굴림 color=red> ▼</FONT></SPAN></td>",
        R"(</tr><tr><td width="359" height="236" bgcolor="white" )"
        R"(style="border-width:1px; border-color:black; border-style:solid;"><p )"
        R"(align="center">)",
        tag,
        "</p>",
        R"(</td></tr><tr><td width="359" height="29" style="border-top-width:1px; )"
        "border-right-width:0; border-bottom-width:0; border-left-width:0; "
        "border-color:black; border-top-style:solid; border-right-style:none; "
        R"(border-bottom-style:none; border-left-style:none;" align="bottom"><P><SPAN )"
        R"(style="FONT-SIZE: 9pt"><FONT face="굴림" color="white">)",
        MakerCreditLine,
        R"( (</FONT></SPAN><A href=")",
        HomePageAddress,
        R"("><SPAN style="FONT-SIZE: 9pt"><FONT face=굴림>)",
        HomePageAddress,
        R"(</FONT></SPAN></A><SPAN style="FONT-SIZE: 9pt"><FONT face="굴림" )"
        R"(color="white">)</FONT></SPAN></P></td>)",
        "</tr></table></body></html>",
    });
    // The head declares euc-kr, a label that browsers decode as CP949, so the two must change
    // together.
    return EncodeHtmlAsCp949(WithCrLfLines(page));
}

}  // namespace sonavel
