// Coded text to and from RTF, and the rewriting of its groups.

#include "text/coded_text.h"
#include "text/font_groups.h"
#include "text/rtf_reader.h"
#include "text/rtf_writer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace solvane {
namespace {

using testing::ElementsAre;

// A face's index is the length of its name, which shows what was read.
rtf_contents read(std::string_view rtf) {
    return read_rtf_text(rtf, length_of, rtf_binary_data::follows);
}

std::string joined(const string_table& records) {
    std::string text;
    for (const std::string& record : records)
        text += record + '\n';
    return text;
}

TEST(rtf_reader, translates_what_it_knows_and_drops_the_rest) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(no brace)", ""},
        {R"({\rtf1{\info x}{\*\y z}\uldb A\ulnone B\par C})", "{\\ul A\\ul0 B\021C}"},
        {R"({\rtf1 {\ulth a}{\ulwave\ulc0 b}{\uldash c\uldash0 d}{\ulthdashdd e}f\ulc2 g})",
         R"({\ul a}{\ul b}{\ul c\ul0 d}{\ul e}fg)"},
        {R"({\rtf1{\plain a{\b b{\i c}d}e}}trailing)", R"({a}{\b b}{\b \i c}{\b d}{e})"},
        {R"({\rtf1 \fs24Hello \up6 x\dn5 y})", R"({\fs12 Hello \up3 x\dn2 y})"},
        {R"({\rtf1 \fs99999999999 a\fs-4 b\up-2 c})", R"({\fs500 a\fs1 b\up0 c})"},
        {R"({\rtf1 \'e9t\'e9 au \u233?})", "\xE9t\xE9 au \xE9"},
        {R"({\rtf1 \'5c\'7b\'7d\'00\'02\'11\'zz\'7}x)", R"(\\\{\})"},
        {R"({\rtf1{\pict \}\{ {x}}a})", "a"},
        {R"({\rtf1\averyveryverylongcontrolword123 a})", "a"},
        {R"({\rtf1 {\b cut short)", R"({\b cut short})"},
        {"{\\rtf1{\\fonttbl\r\n{\\f-1\\fnil X;}\r\n{\\f0 \\fswiss{\\*\\panose 02}Arial;}}\\f9 a{\\f0 b}{\\f-1 c}}",
         R"(a{\f5 b}{\f1 c})"},
        {R"({\rtf1{\fonttbl{\f2000000000\fnil )" + std::string(200, 'n') + R"(;}}{\f2000000000 a}})", R"({\f63 a})"},
        // What other programs write for breaks, cells, links and pictures.
        {"{\\rtf1 First\\\nSecond\\\r\nThird\\\rFourth}", "First\021Second\021Third\021Fourth"},
        {R"({\rtf1\trowd\cellx900\cellx1800 A1\cell B1\cell \row C\page D\sect E\column F\sectd\pagebb})",
         "A1     B1     \021C\021D\021E\021F"},
        // A paragraph that a cell ends itself ends no line, but those before it and the row before the cell do.
        {R"({\rtf1\trowd A\par B\cell\cell\row\cell{C\line}\cell\row})", "A\021B          \021     C     \021"},
        {"{\\rtf1 a\tb\\'09c}", "a     b     c"},
        {R"({\rtf1 A {\field{\*\fldinst{HYPERLINK "x"}}{\fldrslt{\ul link}}} here.{\field{\fldinst PAGE}{\fldrslt 3}}})",
         R"(A {\ul link} here.3)"},
        {R"({\rtf1 a{\pict\wmetafile8\bin4 }}}}}b\bin2 {}c{\*\blip\bin3 }{\}d{\field{\fldrslt\bin1 }\'e9}}})",
         "abcd\xE9"},
        {R"({\rtf1 a\bin-5 b\bin0 c\bin1 }d\bin99999999999 }e})", "abcd"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

TEST(rtf_reader, reads_letters_by_their_number_and_the_words_for_signs) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\rtf1 caf\u233?, na\u239?ve, 5\u8364? \u8212- \u8220"q\u8221" \u123?})",
         "caf\xE9, na\xEFve, 5\x80 \x97 \x93q\x94 \\{"},
        {R"({\rtf1 \u945?\u946? \u8734?})", "{\\f6 ab \xA5}"},
        // A letter of no form here is lost, also for a number written negative; a surrogate pair is one letter.
        // A number beyond 16 bits is no letter, and leaves its stand-in.
        {R"({\rtf1 \u1488?\u55357?\u56832?\u-4096?\u9?\u65536?\u99999999999?})", "??????"},
        {R"({\rtf1 \uc2\u233\'e9\'e9x\uc0\u233 y})", "\xE9x\xE9y"},
        {R"({\rtf1 {\uc3\u233?}\u233??\u233{\f1 e}x\u233\par y})", "\xE9\xE9?\xE9x\xE9y"},
        {R"({\rtf1 \bullet\tab one\~two\_three \endash\emdash\lquote\rquote\ldblquote\rdblquote})",
         "\x95     one\xA0two-three \x96\x97\x91\x92\x93\x94"},
        {R"({\rtf1 {\pard \ql \f0 \sa0 \li360 \fi-360 \bullet \tx360\tab first item\par}})", "\x95     first item\x11"},
        {R"({\rtf1 E\line F\enspace G\emspace H\qmspace I})", "E\021F G H I"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// A table's cells keep to their row's line, and a row ends its line; the line before the table stays its own.
TEST(rtf_reader, tables_keep_a_row_to_a_line_and_the_text_around_them_apart) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\rtf1\ansi Intro paragraph.\par \trowd\cellx1000\cellx2000 \pard\intbl\cell \pard\intbl B\cell \row After.\par})",
         "Intro paragraph.\021     B     \021After.\021"},
        // pandoc, for a table whose top-left cell is empty.
        {"{\\rtf1{\\pard \\ql \\f0 Intro\\par}\n{\n\\trowd "
         "\\trgaph120\n\\cellx4320\\cellx8640\n\\trkeep\\intbl\n{\n{\\cell}\n"
         "{{\\pard\\intbl \\ql \\f0 b\\par}\n\\cell}\n}\n\\intbl\\row}}",
         "Intro\021     b     \021"},
        {R"({\rtf1\trowd\cellx1\cellx2\pard\intbl\cell\pard\intbl\cell\row})", "          \021"},
        {R"({\rtf1 A\par\trowd\pard\intbl a\cell\pard\intbl\cell\row\pard B\par\trowd\pard\intbl\cell\pard\intbl b\cell\row})",
         "A\021a          \021B\021     b     \021"},
        {R"({\rtf1 A\par B\cell C\par\cell})", "A\021B     C     "},
        // LibreOffice and AbiWord, for a table nested in a cell: the nested row's end hides among its properties.
        {R"({\rtf1\trowd\cellx2564\pard\intbl{\loch OuterA}\par \pard\intbl\itap2{\loch InnerA}\nestcell)"
         R"(\pard\intbl\itap2{\loch InnerB}\nestcell{\*\nesttableprops\trowd\cellx796\cellx1607\nestrow}{\nonesttables\par})"
         R"(\pard\intbl\fs4 \cell\row})",
         "OuterA\021InnerA     InnerB     \021{\\fs2      \021}"},
        {R"({\rtf1\pard\intbl\itap1 O\par{{\*\abicellprops left-attach:0;}{}\pard\intbl\itap2{\f0 \nestcell}{\*\abiendcell})"
         R"(\pard\intbl\itap2{\f0 I}\nestcell{\*\abiendcell}\itap2{\*\nesttableprops\trowd \itap2\cellx4530\nestrow}})"
         R"({\*\abiendtable}\cell\row})",
         "O\021     I          \021"},
        {R"({\rtf1 P\par\pard\intbl\itap3\nestcell a\nestcell{\*\nesttableprops\nestrow}\itap2\nestcell{\*\nesttableprops\nestrow}\cell\row})",
         "P\021     a               \021"},
        {R"({\rtf1 x\itap2000000000 y\nestcell\nestrow\nestrow\cell\row\nestcell})", "xy     \021     \021     "},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

TEST(rtf_reader, fields_show_their_result_and_hide_their_instruction) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // AbiWord marks every result as a group that a reader may pass over.
        {R"({\rtf1 Visit {\field{\*\fldinst {\f0\fs24 HYPERLINK "https://example.com/"}}{\*\fldrslt{\f0\fs24 the example site}}} for more.})",
         "Visit {\\fs12 the example site} for more."},
        {R"({\rtf1 Page {\field\fldinst PAGE {\fldrslt 3}} of {\field\flddirty\fldinst {\b NUMPAGES} \\* MERGEFORMAT{\fldrslt 9}}.})",
         "Page 3 of 9."},
        {R"({\rtf1 a{\field\fldinst PAGE}b{\field{\*\fldinst PAGE}}c{\field\fldinst X\fldrslt 4}d})", "abc4d"},
        {R"({\rtf1 {\field{\*\fldinst {\field{\*\fldinst PAGE}{\fldrslt 1}} IF}{\fldrslt {\field{\*\fldinst PAGE}{\*\fldrslt 2}} two}}})",
         "2 two"},
        {R"({\rtf1 {\*\fldrslt shown}{\*\other hidden}{\*}x})", "shownx"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// The text holds Windows-1252 and, in the face Symbol, Greek letters and signs: a letter outside them takes its
// nearest form there, and only where there is none the writer's stand-in, or a question mark.
TEST(rtf_reader, a_letter_the_text_lacks_comes_in_its_nearest_form) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // AbiWord gives no stand-ins.
        {R"({\rtf1 thin\uc0\u8201 space non\uc0\u8209 breaking \uc0\u8212 \uc0\u8722 x \uc0\u8710 \uc0\u8486 )"
         R"(\uc0\u940 \uc0\u972 \uc0\u912 \uc0\u322 \uc0\u378 \uc0\u269 \uc0\u287 \uc0\u337 \uc0\u8213 \uc0\u8210 })",
         "thin space non-breaking \x97{\\f6 -}x {\\f6 DWaoi}lzcgo\x97\x96"},
        // LibreOffice gives them as bytes.
        {R"({\rtf1{\loch thin\u8201\'20space \u8194\'20x \u940\'3f\u8209\'3f})", "thin space  x {\\f6 a}-"},
        // The stand-in is passed over whatever it holds: the writer's guess is for readers that know no letters.
        {R"({\rtf1 \uc0\u1488 y{\u1488}z\uc2\u1488??w\u1488 \'e0v{\uc0\u1488}\u1488})", "?y?z?w???"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

TEST(rtf_reader, bytes_are_read_in_the_code_page_of_their_font) {
    const std::string_view fonts =
        R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fswiss\fcharset161 Arial Greek;}{\f2\fswiss\fcharset238 Arial CE;})"
        R"({\f3\fswiss\fcharset204 Arial Cyr;}{\f4\fcharset162 T;}{\f5\fcharset186 B;}{\f6\froman\fcharset2 Symbol;})"
        R"({\f7\fnil\fcharset177 Arial Hebrew;}{\f8\fnil\cpg1253 G;}{\f9\fnil\fcharset1 D;}{\f10\fnil X;}{\f11\fnil Symbol;}})";
    const std::pair<std::string, std::string_view> cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1252\\deff0" + std::string(fonts) +
             R"(\f0 caf\'e9 {\f1 \'e1\'e2\'e3 \'dc\'eb\'f6\'e1} {\f2 \'e8esk\'fd} {\f3 \'cf\'f0\'e8} {\f4 \'f0\'fd\'de} )"
             R"({\f5 \'c0\'e6} {\f6 \'61\'a5} {\f7 \'f9\'ec} {\f8 \'e1} {\f9 \'e1} {\f10 \'e1} {\f11 \'e1}})",
         "{\\f5 caf\xE9 }{\\f11 \\f6 abg alfa}{\\f5  }{\\f5 \\f8 cesk\xFD}{\\f5  }{\\f5 \\f9 ???}{\\f5  }{\\f5 \\f1 "
         "giS}"
         "{\\f5  }{\\f5 \\f1 Ae}{\\f5  }{\\f5 \\f6 a\xA5}{\\f5  }{\\f5 \\f12 ??}{\\f5  }{\\f1 \\f6 a}{\\f5  }"
         "{\\f5 \\f1 \xE1}{\\f5  }{\\f5 \\f1 \xE1}{\\f5  }{\\f5 \\f6 \xE1}"},
        // The document's code page, for fonts of the default set and text in no font; raw bytes too.
        {"{\\rtf1\\ansi\\ansicpg1253 \\'e1\xE2{\\fonttbl{\\f0\\fcharset0 A;}{\\f9\\fcharset1 D;}}{\\f9 \xE3}{\\f0 "
         "\xE3}}",
         "{\\f6 ab}{\\f1 \\f6 g}{\\f1 \xE3}"},
        // A font stays with the text across groups, \plain returns to the Text font (where the document's default
        // font reads its bytes), and \u is Unicode.
        {"{\\rtf1\\deff1" + std::string(fonts) +
             R"(\f1 \'e1{\b \'e2{\f0 \'e9}\'e3}\u233\'e1\plain \'e1 w\f1 o\'f1\f0 \'f1})",
         "{\\f11 \\f6 a}{\\f11 \\b \\f6 b}{\\f11 \\b \\f5 \xE9}{\\f11 \\b \\f6 g}{\\f11 \xE9}{\\f6 a}{ w\\f11 o}"
         "{\\f11 \\f6 r}{\\f11 \\f5 \xF1}"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// Every code page that a document or a font names is read, and its letters come in their nearest forms.
TEST(rtf_reader, every_code_page_gives_its_letters) {
    const std::string_view fonts =
        R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset128 MS Mincho;}{\f2\fnil\fcharset77 Geneva;})"
        R"({\f3\froman\fcharset163 Times New Roman;}{\f4\fnil\fcharset222 Tahoma;}{\f5\fnil\fcharset255 Terminal;})"
        R"({\f6\fnil\fcharset129 Gulim;}{\f7\fnil\fcharset134 SimSun;}{\f8\fnil\fcharset136 MingLiU;})"
        R"({\f9\fnil\fcharset130 Johab;}{\f10\fnil\fcharset177 David;}{\f11\fnil\cpg866 Courier;}})";
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({\rtf1\pc caf\'82 na\'8bve})", "caf\xE9 na\xEFve"},
        {R"({\rtf1\pca caf\'82})", "caf\xE9"},
        {R"({\rtf1\mac caf\'8e na\'95ve})", "caf\xE9 na\xEFve"},
        {R"({\rtf1\ansi\ansicpg10000 caf\'8e})", "caf\xE9"},
        {R"({\rtf1\ansi\ansicpg866 \'af\'e0\'a8 \'fc})", "??? No"},
        {R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80\'81})", "caf\xE9 \x80\x81"},
        {R"({\rtf1\ansi\ansicpg99999 caf\'e9})", "caf?"},
        // Vietnamese writes a letter and its marks apart: they are joined first, then given their nearest form.
        {R"({\rtf1\ansi\ansicpg1258 Vi\'ea\'f2t caf\'e9 e\'ec n\'ec\'f2 \'ecx})", "Vi\xEAt caf\xE9 \xE9 n x"},
        {"{\\rtf1" + std::string(fonts) +
             R"({\f2 caf\'8e} {\f3 caf\'e9 Vi\'ea\'f2t} {\f4 \'a1\'e8\'a2} {\f5 \'82\'b0} {\f10 \'f9\'c8\'ec}})",
         "{\\f6 caf\xE9} {\\f15 caf\xE9 Vi\xEAt} {\\f6 ??} {\\f8 \xE9?} {\\f5 ??}"},
        // A double-byte letter is one letter, its trail byte a raw one or even a brace's; where it ends short,
        // before a brace or the end, it is lost as one.
        {"{\\rtf1" + std::string(fonts) +
             R"(A {\f1 \'93\'fa\'96\'7b\'83\\} B {\f1 \'93{x}\'93}{\f6 \'c7\'d1}{\f7 \'d6\'d0}{\f8 \'a4\'a4})"
             R"({\f9 \'88\'61}{\f1 \'b1a\'93)",
         "A {\\f9 ???} B {\\f9 ?x?}{\\f5 ?}{\\f6 ?}{\\f7 ?}{\\f5 ?}{\\f9 ?a?}"},
        // A letter's stand-in is so many bytes, whatever font is in force; double-byte letters are in their own.
        {"{\\rtf1" + std::string(fonts) +
             R"({\loch\f0\hich\af0\dbch\af1 \uc2\u26085\'93\'fa\u26412\'96\'7b} {\f1 \uc2\u26085\'93\'fa x}})",
         "{\\f5 \\f9 ??} {\\f9 ? x}"},
        {"{\\rtf1" + std::string(fonts) + R"({\f11 \'af\'e0\'a8})", "{\\f7 ???}"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// Letters that are other forms of those the text holds: ligatures, letters of mathematics, superscripts and
// subscripts, letters beyond the first 65536 that UTF-16 writes in two halves, and letters written with their marks.
TEST(rtf_reader, compatibility_forms_come_as_the_letters_they_stand_for) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // LibreOffice, which writes the first half of a pair with no stand-in.
        {R"({\rtf1{\loch \u64257\'3fnd \u64258\'3fow \u8467\'3f \u8477\'3f \u8450\'3f \u8462\'3f H\u8322\'3fO x\u8308\'3f)"
         R"( \uc0 \u55349\uc1 \u56421\'3f \uc0 \u55349\uc1 \u57084\'3f}})",
         R"(find flow l R C h H{\fs8 \dn4 2}O x{\fs8 \up4 4} x {\f6 a})"},
        // pandoc, with a stand-in for each half, and AbiWord, with none.
        {R"({\rtf1 \u55349?\u56421? \uc0\u-1279 nd \u55349 \u56421 })", "x find x"},
        {R"({\rtf1\fs20 x\u8308? {\super y\u8322?}})",
         R"({\fs10 x}{\fs10 \fs6 \up3 4}{\fs10  }{\fs10 \fs6 \up3 y}{\fs6 \up3 \fs6 \dn3 2})"},
        {R"({\rtf1 \u-10187\'3f\u-8433\'3f \uc2\u-10187\'3f\'3f\u-8433\'3f\'3f.})", "{\\f6 t t}."},
        // A half without the other is a lost letter.
        {R"({\rtf1 a\u-8433?b\u-10187?c\u-8433?\u-10187?\u-10187?\u-8433?d\u-10187?})", "a?b?c??{\\f6 t}d?"},
        {R"({\rtf1 e\u769?\u768?, \u945?\u769?, q\u769?, \u769?x, \u1488?\u769?})", "\xE9, {\\f6 a}, q, x, ?"},
        // An emoji and its skin tone are one letter.
        {R"({\rtf1 a\u-10179?\u-9139?\u-10180?\u-8195?b})", "a?b"},
        // A mark after hidden text joins no letter that is shown.
        {R"({\rtf1 x{\v e}\u769?})", "x"},
        // A mark joins the letter before it in the letter's own group, formatted or in the face Symbol, and a
        // hidden mark none.
        {R"({\rtf1 {\b e}\u769?, {\i o}{\ul \u776?}, {\b x{\i A}}\u776?y, {\b e}{\v \u769?}f})",
         "{\\b \xE9}, {\\i \xF6}, {\\b x}{\\b \\i \xC4}y, {\\b e}f"},
        {R"({\rtf1{\fonttbl{\f1\fnil Symbol;}}\u945?\u769? {\f1 a}\u769? {\b \u1488?}\u769?})",
         "{\\f6 a} {\\f6 a} {\\b ?}"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// A format character shows nothing; the line and paragraph separators end a paragraph.
TEST(rtf_reader, format_characters_show_nothing) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\rtf1{\loch zero\u8203\'3fwidth jo\u8205\'3fin\u8204\'3fer wo\u8288\'3frd \u65279\'3fmark)"
         R"( \u8206\'3fl\u8207\'3fr\u8234\'3fe\u8236\'3f a\u8232\'0ab\u8233\'3fc})",
         "zerowidth joiner word mark lre a\021b\021c"},
        // AbiWord ends a footnote's link with a variation selector.
        {R"({\rtf1 note\uc0\u8594\uc0\u65038 x})", "note{\\f6 \xAE}x"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// The bytes of a face of signs other than Symbol are its own signs, in their nearest forms; Symbol's are kept.
TEST(rtf_reader, faces_of_signs_show_their_signs) {
    const std::string_view fonts =
        R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset2 Wingdings;})"
        R"({\f2\froman\fcharset2 Symbol;}{\f3\fnil\fcharset2 Webdings;}{\f4\fcharset0 Wingdings;}})";
    const std::pair<std::string, std::string_view> cases[] = {
        // The program's own text names no character set: its bytes are kept in a face of signs too.
        {R"({\rtf1\ansi \deff0{\fonttbl{\f0\fnil Arial;}{\f1\fnil Wingdings;}}{\plain {\f1 J l\'fc}{\f0 \'a7}}})",
         "{\\f9 J l\xFC}{\\f5 \xA7}"},
        // A word processor's list bullets.
        {"{\\rtf1" + std::string(fonts) +
             R"({\listtext\pard\plain\f1 \'a7\tab}a{\f1 \'fc\'d8 \'6c\'71\'76\'a8\'9f x\'e8}{\f2 \'62\'b7}{\f3 \'61 })"
             R"({\f4 l})",
         "{\\f9 \\plain \x95}{\\f9      }a{\\f9 \\f6 \xD6}{\\f9 \\plain \x95 \x95\x95\x95[ ]\x95 ??}{\\f6 b\xB7}"
         "{\\f8 \\plain ?}{\\f8  }{\\f9 \\plain \x95}"},
        // A symbol field shows the instruction's letter, also where the result is empty, and the letter once.
        {"{\\rtf1" + std::string(fonts) +
             R"({\field{\*\fldinst SYMBOL 98 \\f "Symbol" \\s 12}{\fldrslt }})"
             R"({\field{\*\fldinst {\f0 SYMBOL 183 \\f "Symbol" \\s 10 \\h}}{\fldrslt {\f2\fs20 \'b7}}})"
             R"({\field{\*\fldinst SYMBOL 167 \\f "Wingdings"}{\fldrslt }}{\field{\*\fldinst SYMBOL 0x61 \\f Symbol}})"
             R"({\field{\*\fldinst SYMBOL 8364 \\u}{\*\fldrslt x}}{\field\fldinst SYMBOL 233 \fldrslt \'e9})"
             R"({\field{\*\fldinst SYMBOL x}{\fldrslt 1}}{\field{\*\fldinst PAGE}{\fldrslt 2}})"
             R"({\field{\*\fldinst SYMBOL 99999999 \\u}{\fldrslt 3}}{\field{\*\fldinst SYMBOL 9}{\fldrslt 4}}})",
         "{\\f6 b}\x95\x95{\\f6 a}\x80\xE9"
         "1234"},
        // Writers that read a face of signs by Unicode give its bytes as the letters at which it shows them.
        {"{\\rtf1" + std::string(fonts) +
             R"({\f2 \u61537\'3f\u61538\'3f \u-3931\'a5}{\f1 \u61607\'3f\u-3844\'fc}{\f0 \u61537\'3f})"
             R"({\field{\*\fldinst SYMBOL 61538 \\f "Symbol"}{\fldrslt }}{\f2 {\field{\*\fldinst SYMBOL 61537}}}})",
         "{\\f6 ab \xA5}{\\f9 \\plain \x95}{\\f9 \\f6 \xD6}{\\f5 \\f6 a}{\\f6 b}{\\f6 a}"},
        // A letter that comes as Unicode in the face Symbol is its byte there, or else drawn in the Text font.
        {"{\\rtf1" + std::string(fonts) +
             R"({\f2 \u169\'a9\u215\'d7\u8226\'b7 \u233\'e9\u65\'41 x\u8322\'3f\u64257\'3f\bullet\endash}})",
         "{\\f6 \xD3\xB4\xB7 }{\\f6 \\plain \xE9"
         "A}{\\f6  x}{\\f6 \\fs8 \\dn4 2}{\\f6 \\plain fi}{\\f6 \xB7}{\\f6 \\plain \x96}"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// A checklist's done, failed and open items stay apart: a tick is the square root sign, a cross the multiplication
// sign, and a box brackets round what it holds; none of them is a bullet.
TEST(rtf_reader, ticks_crosses_and_boxes_keep_their_meaning) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\rtf1\uc0 \u10003 \u10004 \u9989 \u-10179\u-8712 .\u10007 \u10008 \u10060 \u10006 \u-10179\u-8274 .\u9744 \u9745 \u9746 \u10062 .\u9083 })",
         "{\\f6 \xD6\xD6\xD6\xD6}.\xD7\xD7\xD7\xD7\xD7.[ ][{\\f6 \xD6}][\xD7][\xD7].?"},
        // Wingdings' own, drawn out of Wingdings, which would show its own signs at the bytes of brackets and crosses.
        {R"({\rtf1{\fonttbl{\f1\fnil\fcharset2 Wingdings;}}{\f1 \'fb\'fc\'fd\'fe\u-3845\'3f}})",
         "{\\f9 \\plain \xD7}{\\f9 \\f6 \xD6}{\\f9 \\plain [\xD7][}{\\f9 \\f6 \xD6}{\\f9 \\plain ]\xD7}"},
        // A word processor's checklist: its boxes in Wingdings, the list's bullet and the item's words apart. The
        // empty box is the one that the ticked and the crossed boxes are made from.
        {R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Wingdings;}}{\listtext\f1 \'fe\tab}\f0 Done\par)"
         R"({\listtext\f1 \'a7 \'fd\tab}\f0 Failed\par{\listtext\f1 \'a8\tab}\f0 Open})",
         "{\\f9 \\plain [}{\\f9 \\f6 \xD6}{\\f9 \\plain ]}{\\f9      }{\\f5 Done\021}{\\f9 \\plain \x95 [\xD7]}"
         "{\\f9      }{\\f5 \\f5 Failed\021}{\\f9 \\plain [ ]}{\\f9      }{\\f5 \\f5 Open}"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// A letter of a face of signs that comes in a face of letters is read in the face that its list's level names, or
// that its kinds name, or else in the face Symbol.
TEST(rtf_reader, signs_in_a_face_of_letters_are_read_in_the_face_their_list_names) {
    const std::string_view fonts =
        R"({\fonttbl{\f0\fcharset0 Arial;}{\f6\fcharset2 Symbol;}{\f7\fcharset2 Wingdings;}})";
    const std::string_view lists =
        R"({\*\listtable{\list{\listlevel\levelnfc23{\leveltext \'01\u61623 ?;}\f6}{\listlevel\f7}\listid1})"
        R"({\list{\listlevel{\leveltext \'01\u61607 ?;}{\levelnumbers;}\f7\fi0}\listid2})"
        R"({\list{\listlevel{\leveltext \'01\u61692 ?;}\f8}\listid3}})"
        R"({\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}{\listoverride\listid2\ls2})"
        R"({\listoverride\listid3\ls3}})";
    const std::pair<std::string, std::string_view> cases[] = {
        // LibreOffice names the face only as the associated one, or nowhere in the list text.
        {"{\\rtf1" + std::string(fonts) +
             R"({\listtext\pard\plain \rtlch\af6 \ltrch \u61623\'3f\tab}a)"
             R"(\par {\listtext\pard\plain \rtlch\af7 \ltrch \u61692\'3f\tab}b\par \u61617\'3f\u61473\'3f})",
         "{\x95     }a\x11{\\f6 \xD6}{     }b\x11\xB1!"},
        // Where nothing names a face of signs, they are the face Symbol's; the bytes that it leaves empty are
        // Windows-1252's signs, as LibreOffice writes its own bullet.
        {R"({\rtf1 \u61623\'3f\u61589\'3f\u61669\'3f\u61472\'3f\u61439\'3f\u61696\'3f})", "\x95\x95{\\f6 \xE5} ??"},
        // A symbol field's too.
        {R"({\rtf1 {\field{\*\fldinst SYMBOL 61623 \\f "Arial"}{\fldrslt ?}}{\field{\*\fldinst SYMBOL 61669}}})",
         "\x95{\\f6 \xE5}"},
        // The list's level gives the face, by the list and level given before the list text or after it. A level
        // whose font the font table lacks shows a bullet.
        {"{\\rtf1" + std::string(fonts) + std::string(lists) +
             R"({\listtext\pard\plain  \u61623\'3f\tab}\ilvl0\ls1 a\par\pard{\listtext\pard\plain  \u61607\'3f\tab})"
             R"(\ilvl0\ls2 b\par\pard\ls1\ilvl1{\listtext \u61692\'3f\tab}c\par\pard{\listtext \u61607\'3f}\ls9 d)"
             R"(\par\pard{\listtext \u61692\'3f}\ls3 e})",
         "{ \x95     }a\x11{ \x95     }b\x11{\\f6 \xD6}     c\x11{\\f6 \xA7}d\x11\x95"
         "e"},
        // A number made from the list table, where the paragraph has no list text, is read so too, also where it is
        // the first of its paragraph's text.
        {"{\\rtf1" + std::string(fonts) + std::string(lists) +
             R"(\pard\ls1\tab c\par\pard\ls3 a\par\pard\ls2 b\par\pard\ls3\par})",
         "{\\f6 \xB7     }     c\x11\x95     a\x11{\\f9 \\plain \x95}{\\f9      }b\x11\x95     \x11"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// Right-to-left and double-byte letters take the associated properties, and the others the usual ones.
TEST(rtf_reader, letters_take_the_properties_of_their_kind) {
    const std::string_view fonts = R"({\fonttbl{\f4\fcharset0 Calibri;}{\f6\fcharset0 DejaVu Sans;}})";
    const std::string_view paragraph =
        R"(\pard\plain \rtlch\af6\afs24\alang1081 \ltrch\lang1033\hich\af4\loch\f4\fs22\dbch\af6\ql)";
    const std::pair<std::string, std::string_view> cases[] = {
        {"{\\rtf1" + std::string(fonts) + std::string(paragraph) +
             R"({\loch Plain}\par{\rtlch\ab \ltrch\loch\b\loch Bold}\par)"
             R"({\rtlch\ab \ltrch\dbch\ab\dbch \u65313\'41\u65314\'42\u26085\'3f}{\rtlch\ai \ltrch\dbch\i\dbch \u65313\'41 })"
             R"({\rtlch\ai \ltrch\loch\i\loch it}\par{\ltrch \rtlch\ab \u1605\'3f\u1585\'3f}{\ltrch \rtlch\ai \u1513\'3f}\par)"
             R"({\rtlch\afs36 \ltrch\dbch\afs36\dbch \u65313\'41}{\rtlch\afs36 \ltrch\loch\fs36\loch s}})",
         "{\\f7 \\fs11 Plain\x11}{\\f7 \\fs11 \\b Bold}{\\f7 \\fs11 \x11}{\\f7 \\fs11 \\f11 \\b AB?}"
         "{\\f7 \\fs11 \\i \\f11 A }{\\f7 \\fs11 \\i it}{\\f7 \\fs11 \x11}{\\f7 \\fs11 \\f11 \\fs12 \\b ??}"
         "{\\f7 \\fs11 \\f11 \\fs12 \\i ?}{\\f7 \\fs11 \x11}{\\f7 \\fs11 \\f11 \\fs18 A}{\\f7 \\fs11 \\fs18 s}"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// Plain text takes each letter in the form that RTF gives it, through the same table.
TEST(plain_text, takes_the_forms_that_rtf_letters_take) {
    constexpr int points = 12; // RTF's size where the text gives none
    const std::pair<std::string_view, std::string_view> same[] = {
        {"\U0001D401 \uFB01 \u2460 \u2163 H\u2082O x\u00B2",
         R"({\rtf1\uc0 \u-10187\u-9215  \u64257  \u9312  \u8547  H\u8322 O x\u178 })"},
        {"\u03B1\u03B2 \u03A9 \u2211 \u2713 \u2717 \u2611 \u00E9 \u20AC \u05D0 a\u200Bb",
         R"({\rtf1\uc0 \u945 \u946  \u937  \u8721  \u10003  \u10007  \u9745  \u233  \u8364  \u1488  a\u8203 b})"},
        // The letters at which a face of signs shows its bytes, as the face Symbol's where no face is named.
        {"\uF0B7 \uF061 \uF0D6", R"({\rtf1\uc0 \u-3913  \u-3999  \u-3882 })"},
        // A mark joins the letter before it; braces and backslashes are letters.
        {"Vie\u0302\u0323t a\u0301 {x}\\", R"({\rtf1\uc0 Vie\u770 \u803 t a\u769  \{x\}\\})"},
    };
    for (const auto& [plain, rtf] : same)
        EXPECT_EQ(unicode_text_to_lines(plain, length_of, points), read(rtf).text) << rtf;

    const std::pair<std::string_view, std::string_view> cases[] = {
        {"H\u2082O \u03B1", "H{\\fs8 \\dn4 2}O {\\f6 a}"},
        // Line ends of every system, a tab, a control character, and a byte that is no UTF-8.
        {"a\r\nb\nc\rd\te\x01\xE9", "a\x11"
                                    "b\x11"
                                    "c\x11"
                                    "d e\x01\xE9"},
    };
    for (const auto& [plain, coded] : cases)
        EXPECT_EQ(unicode_text_to_lines(plain, length_of, points), coded) << plain;
}

// Letters that need the same codes, such as Greek in the face Symbol, follow one another in one group, and so do
// the blanks between them; a change of state, a paragraph's end or a letter of the text around ends the group.
TEST(rtf_reader, letters_in_one_face_and_state_share_a_group) {
    const std::pair<std::string_view, std::string_view> rtf_cases[] = {
        {R"({\rtf1 \u945?\u946?{\b \u947?}\u948?})", R"({\f6 ab}{\b \f6 g}{\f6 d})"},
        // Hidden text and a tab leave the letters around them in one group.
        {R"({\rtf1 \u945? {\v hidden}\u946?\tab\u947?\par \u948?})", "{\\f6 a b     g}\021{\\f6 d}"},
        // A letter and the mark after it are one letter of the group.
        {R"({\rtf1 \u945?\u769?\u946? \u945?\u769?, x\u8308?\u8309? \u8310?})",
         R"({\f6 ab a}, x{\fs8 \up4 45} {\fs8 \up4 6})"},
    };
    for (const auto& [rtf, coded] : rtf_cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;

    constexpr int points = 12;
    const std::pair<std::string_view, std::string_view> plain_cases[] = {
        {"\u03B1\u03B2\u03B3 \u03B4\u03B5, \u03B6", R"({\f6 abg de}, {\f6 z})"},
        {"\u03B1\u03B2 x", R"({\f6 ab} x)"},
        {"\u03B1\u0301\u03B2 \u03B1\u0301", R"({\f6 ab a})"},
        {"x\u2074\u2075 \u2076\n\u03B1\u03B2\n\u03B3", "x{\\fs8 \\up4 45} {\\fs8 \\up4 6}\021{\\f6 ab}\021{\\f6 g}"},
    };
    for (const auto& [plain, coded] : plain_cases)
        EXPECT_EQ(unicode_text_to_lines(plain, length_of, points), coded) << plain;
}

// Superscripts and subscripts are drawn two thirds the size in force, moved by a third of it.
TEST(rtf_reader, raised_and_lowered_text_follows_the_size_in_force) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // AbiWord gives its size first, LibreOffice after.
        {R"({\rtf1{\f0\fs24 x}{\f0\fs24\super 2}{\f0\fs24 H}{\f0\fs24\sub 2}{\f0\fs24 O}{\super\fs40 3}})",
         R"({\fs12 x}{\fs12 \fs8 \up4 2}{\fs12 H}{\fs12 \fs8 \dn4 2}{\fs12 O}{\fs8 \up4 \fs13 \up6 3})"},
        // pandoc gives none, and RTF's own size is 12 points.
        {R"({\rtf1 x{\super 2} H{\sub 2}O})", R"(x{\fs8 \up4 2} H{\fs8 \dn4 2}O)"},
        // Its end without a size gives back the Text font's size, as before it.
        {R"({\rtf1 x\super 2\nosupersub y{\b a\sub 3\nosupersub b}z})", R"(x{\fs8 \up4 2}y{\b a\fs8 \dn4 3}{\b b}z)"},
        {R"({\rtf1\fs20 a\super b\nosupersub c{\sub d{\super e}f}g\sub\sub h\super i\plain j})",
         R"({\fs10 a\fs6 \up3 b\fs10 \up0 c}{\fs10 \fs6 \dn3 d}{\fs6 \dn3 \fs6 \up3 e}{\fs6 \dn3 f})"
         R"({\fs10 g\fs6 \dn3 h\fs6 \up3 i}{j})"},
        {R"({\rtf1 a\super0 b\sub1 c\nosupersub d\fs1\super e\fs99999 f})", R"(abcd{\fs1 \fs1 \up0 e\fs333 \up166 f})"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

TEST(rtf_reader, notes_another_version_and_formatting_nested_beyond_the_state_stack) {
    EXPECT_FALSE(read(R"({\rtf1 a})").wrong_version);
    EXPECT_TRUE(read(R"({\rtf2 a})").wrong_version);
    // Only the groups that change the state count, and five of them, each in the last, are more than it keeps.
    EXPECT_FALSE(read(R"({\rtf1 {\b {\i {\ul {\b0 a}}}}})").too_deep);
    EXPECT_TRUE(read(R"({\rtf1 {\b {\i {\ul {\b0 {\i0 a}}}}}})").too_deep);
    constexpr int many = 5000;
    const rtf_contents wrapped = read("{" + std::string(many, '{') + "a");
    EXPECT_FALSE(wrapped.too_deep);
    EXPECT_EQ(wrapped.text, "a");
    std::string deep = "{";
    for (int group = 0; group < many; ++group)
        deep += "{\\b ";
    const rtf_contents cut_short = read(deep + "a");
    EXPECT_TRUE(cut_short.too_deep);
    EXPECT_EQ(cut_short.text, "{\\b \\b a}");
}

// The state that the codes of a coded text give each of its characters, as they are drawn. Walking the text also
// shows that it never nests deeper than the state stack keeps.
std::vector<std::pair<char, rtf_font_state>> drawn_states(std::string_view text) {
    rtf_stack stack;
    std::vector<std::pair<char, rtf_font_state>> drawn;
    for_each_item(text, [&](const coded_item& item) {
        if (item.is_code()) {
            stack.apply(item.bytes);
            EXPECT_FALSE(stack.overflowed()) << text;
        } else {
            rtf_font_state state = stack.get_current_font_info();
            if (state.position == 0)
                state.position.reset(); // drawn as no position at all
            drawn.emplace_back(item.character(), state);
        }
    });
    return drawn;
}

TEST(rtf_reader, formatting_nested_deeper_than_groups_can_be_gives_each_letter_its_state) {
    using drawn = std::pair<char, rtf_font_state>;
    const rtf_font_state none;
    const rtf_font_state b{.bold = true};
    const rtf_font_state bi{.bold = true, .italic = true};
    const rtf_font_state biu{.bold = true, .italic = true, .underline = true};
    const rtf_font_state biu15{.points = 15, .bold = true, .italic = true, .underline = true};
    const std::pair<std::string_view, std::vector<drawn>> cases[] = {
        {R"({\rtf1 a{\b b{\i c{\ul d{\i0 e{\b0 f}}}}} g})",
         {{'a', none},
          {'b', b},
          {'c', bi},
          {'d', biu},
          {'e', {.bold = true, .italic = false, .underline = true}},
          {'f', {.bold = false, .italic = false, .underline = true}},
          {' ', none},
          {'g', none}}},
        // Each group's end gives back the state around it, also where the letter after it lies deeper still.
        {R"({\rtf1 {\b {\i {\ul {\fs30 {\up6 x}y{{\i0 z}}}w}v}u}t})",
         {{'x', {.points = 15, .bold = true, .italic = true, .underline = true, .position = -3}},
          {'y', biu15},
          {'z', {.points = 15, .bold = true, .italic = false, .underline = true}},
          {'w', biu},
          {'v', bi},
          {'u', b},
          {'t', none}}},
        {R"({\rtf1\b a{\i b{\ul c{\fs30 d{\plain e}f}g}}})",
         {{'a', b}, {'b', bi}, {'c', biu}, {'d', biu15}, {'e', none}, {'f', biu15}, {'g', biu}}},
        // A Greek letter is a group in the face Symbol, deepest of all.
        {R"({\rtf1 {\b {\i {\ul {\fs30 \u945?x}}}}})",
         {{'a', {.face = 6, .points = 15, .bold = true, .italic = true, .underline = true}}, {'x', biu15}}},
    };
    for (const auto& [rtf, expected] : cases)
        EXPECT_EQ(drawn_states(read(rtf).text), expected) << rtf;
}

// Trimmed from what word processors write, and pasted every day: the groups around a link, a formula, a shape, a
// table of contents or a table nested in a cell change nothing, and are not kept.
TEST(rtf_reader, groups_that_change_nothing_are_not_kept) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // LibreOffice: a link, a formula, a table of contents (links in the result of a field) and a text frame.
        {R"rtf({\rtf1\ansi\pard\plain \s0\ql\f3\fs24{\loch Before }{{\field{\*\fldinst HYPERLINK "http://e.com/" })rtf"
         R"rtf({\fldrslt {\loch\loch\cf9\ul\ulc0\loch LinkWord}{}}}\loch  after.}\par })rtf",
         "{\\fs12 Before }{\\fs12 \\ul LinkWord}{\\fs12  after.\021}"},
        {R"rtf({\rtf1\ansi\pard\plain \s0{\loch Formula }{{\mmath {\*\moMath {\*\moMathPara {\mr x}{\mr +1}}})rtf"
         R"rtf({\mmathPict {\*\shppict{\pict\picw1\pich1 0000}}}}}{\loch  done.}\par })rtf",
         "{Formula  done.\021}"},
        {R"rtf({\rtf1\ansi\pard\plain {\field{\*\fldinst { TOC \\f \\o "1-3" \\h}}{\fldrslt {{{\field{\*\fldinst )rtf"
         R"rtf(HYPERLINK "#h1" }{\fldrslt {\loch\loch\cf9\ul\ulc0\loch Heading One\tab 1}}}}}}}\par })rtf",
         "{\\ul Heading One     1}{\021}"},
        {R"rtf({\rtf1\ansi{\loch Box here }{{\shp{\*\shpinst\shpwr2\shpleft0\shpz0{\sp{\sn shapeType}{\sv 202}})rtf"
         R"rtf({\sp{\sn lineWidth}{\sv 635}}{\shptxt\s21\ql{\loch Boxed words}\par \pard}}}}{\loch  after box.}\par })rtf",
         "Box here \021Boxed words\021 after box.\021"},
        // The common commercial word processor repeats a text box's words after it, for readers without shapes.
        {R"rtf({\rtf1\ansi Box {\shp{\*\shpinst\shpleft0{\sp{\sn shapeType}{\sv 202}}{\shptxt \pard\plain )rtf"
         R"rtf({\rtlch\fcs1 \af0 \ltrch\fcs0 \b Boxed words}\par}}{\shprslt{\*\do\dobxcolumn{\*\dptxbxtext )rtf"
         R"rtf(\pard {\b Boxed words}\par}}}} end.})rtf",
         "Box {\\b \021Boxed words}{\021} end."},
        // pandoc: a paragraph's group around its formatting, and a table in a cell.
        {R"rtf({\rtf1 {\pard \ql \f0 \sa180 a{\b b{\i c{\ul d}}} g\par}{\trowd \trgaph120\cellx4320\cellx8640\intbl)rtf"
         R"rtf({{{\pard\intbl \ql \f0 Outer1\par}{\trowd \trgaph120\cellx4320\intbl{{{\pard\intbl\intbl InnerA\par})rtf"
         R"rtf(\cell}{{\pard\intbl\intbl InnerB\par}\cell}}\intbl\row}\cell}{{\pard\intbl Outer2\par}\cell}}\intbl\row}})rtf",
         "a{\\b b}{\\b \\i c}{\\b \\i \\ul d} g\021Outer1\021InnerA     InnerB     \021     Outer2     \021"},
        // AbiWord.
        {R"rtf({\rtf1\ansi\deff0\pard\plain\ltrpar\ql\s28\itap0{\s28\f0\fs24\lang1024{\*\listtag0}Before })rtf"
         R"rtf({\field{\*\fldinst {\f0\fs24\lang1024{\*\listtag0} HYPERLINK "http://e.com/"}})rtf"
         R"rtf({\*\fldrslt{\s28\f0\fs24\lang1024{\*\listtag0}LinkWord}}}{\s28\f0\fs24\lang1024{\*\listtag0}\par})rtf"
         R"rtf(\pard\plain\ltrpar\ql\s28\itap0{\s28\f0\fs24\i\b\ul\lang1024{\*\listtag0}d}})rtf",
         "{\\fs12 Before }{\\fs12 LinkWord}{\\fs12 \021}{\\fs12 \\i \\b \\ul d}"},
        {R"({\rtf1 A {{{{}}}} B {{{{{{{{x}}}}}}}}})", "A  B x"},
        {"{{{{{{a}}}}}}", "a"},
    };
    for (const auto& [rtf, coded] : cases) {
        const rtf_contents contents = read(rtf);
        EXPECT_EQ(contents.text, coded) << rtf;
        EXPECT_FALSE(contents.too_deep) << rtf;
    }
}

// Hidden text and tracked deletions are not shown, and \plain shows what follows; the words of a text box are shown
// once, as a paragraph of their own where the box stands.
TEST(rtf_reader, leaves_out_what_the_writer_hides) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\rtf1{\loch shown }{\loch\v\loch hiddenword}{\loch  shown2}\par a\v b\plain c\v d\v0 e})",
         "shown  shown2\021a{ce}"},
        {R"({\rtf1 {\v a{\b b\v0 c}\par d}e\v f\v1 g})", "{\\b c}e"},
        {R"({\rtf1{\loch Kept}{\deleted\revauthdel1\revdttmdel1736509440 \loch deletedword}{\revised\revauth1 inserted})"
         R"(\par {\rtlch\fcs1 \af0 \ltrch\fcs0 \deleted\insrsid1\delrsid2 gone}{\deleted x\deleted0 y}{\deleted\plain z}})",
         "Keptinserted\021y{z}"},
        {R"({\rtf1 a{\shp{\*\shpinst{\sp{\sn t}{\sv 1}}{\shptxt b}}{\shprslt c}}d})", "a\021b\021d"},
        // AbiWord keeps a frame's properties among the shape's instructions, as words.
        {R"rtf({\rtf1 Frame: {\shp{\*\shpinst\shpz0{\sp{\sn shapeType}{\sv 202}}{\abiframeprops frame-type:textbox;)rtf"
         R"rtf( frame-width:1.5748in}{\shptxt\par \pard\plain{\s35\f0\fs24{\*\listtag0}Framed}}}}\par after})rtf",
         "Frame: \021{\\fs12 Framed}\021after"},
        {R"({\rtf1 a{\shpgrp{\*\shpinst{\sp{\sn g}{\sv 1}}{\shp{\*\shpinst{\sp{\sn t}{\sv 1}}{\shptxt b}}}}{\shprslt c}}d})",
         "a\021b\021d"},
        // A footnote is not shown; its number is, where the text refers to it.
        {R"({\rtf1 a{\super\chftn}{\footnote \pard\plain {\super\chftn} note}b})", "a{\\fs8 \\up4 1}b"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// Lists that number a paragraph: the first, of two levels, counts from 1; the second from IV, in brackets and with a
// blank after its number; the third is a bullet; the fourth counts the first list again from 5.
constexpr std::string_view list_table =
    R"({\*\listtable{\list{\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;}})"
    R"({\listlevel\levelnfc4\levelstartat1{\leveltext\leveltemplateid9\'04\'00.\'01);}{\levelnumbers\'01\'03;}}\listid7})"
    R"({\list{\listlevel\levelnfc1\levelstartat4\levelfollow1{\leveltext\'03(\'00);}}\listid8})"
    R"({\list\listsimple{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}}\listid9}})"
    R"({\*\listoverridetable{\listoverride\listid7\listoverridecount0\ls1}{\listoverride\listid8\ls2})"
    R"({\listoverride\listid9\ls3}{\listoverride\listid7\listoverridecount1{\lfolevel\listoverridestartat\levelstartat5}\ls4}})";

// Where a writer leaves a list paragraph's number to the reader, the number is made from the list table or the older
// numbering given with the paragraph, counted paragraph by paragraph as the writer counts; a number that the writer
// gives as text stays as it is, and counts.
TEST(rtf_reader, list_paragraphs_show_the_numbers_their_writer_leaves_to_the_reader) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(\pard\ls1 One\par\pard\ls1 Two\par)", "1.     One\0212.     Two\021"},
        {R"(\pard\ls1 A\par\pard\ls1\ilvl1 B\par\pard\ls1\ilvl1 C\par\pard\ls1 D\par\pard\ls1\ilvl1 E\par)",
         "1.     A\0211.a)     B\0211.b)     C\0212.     D\0212.a)     E\021"},
        {R"(\pard\ls2 X\par\pard\ls2 Y\par\pard\ls3 Z\par)", "(IV) X\021(V) Y\021\x95     Z\021"},
        // Other paragraphs between do not end the count, nor does a paragraph's group, \plain or a broken line.
        {R"(\pard\ls1 A\par\pard Plain\par{\pard\ls1\plain B\line b\par}C\par\pard\ls1\par)",
         "1.     A\021Plain\021{2.     B\021b\021}C\0213.     \021"},
        {R"(\pard\ls1 A\par\pard\ls1 B\par\pard\ls4 C\par\pard\ls4 D\par)",
         "1.     A\0212.     B\0215.     C\0216.     D\021"},
        // AbiWord leaves the list text empty; LibreOffice and the commercial word processor fill it.
        {"{\\listtext\\pard\\fi-431\\li720  \t}\\pard\\plain{\\ls1\\ilvl0{A}{\\par}\n}", "{1.     A\021}"},
        {R"({\listtext\pard\plain 7.\tab}\pard\ls1 A\par{\listtext\'95\tab}\pard\ls1 B\par\pard\ls1 C\par)",
         "{7.     }A\021\x95     B\0213.     C\021"},
        // A number given both for readers of the list table and for readers of the older numbering is shown once.
        {R"({\listtext\pard\plain 1.\tab}{\pntext\pard\plain 1.\tab}\pard\ls1 A\par{\pntext 2.\tab}{\listtext 2.\tab})"
         R"(\pard\ls1 B\par{\listtext\tab}{\pntext 3.\tab}\pard\ls1 C\par)",
         "{1.     }A\0212.     B\0213.     C\021"},
        {R"(\trowd\pard\intbl\ls1 A\cell\pard\intbl\ls1\cell\row)", "1.     A     2.          \021"},
        // A list the table lacks numbers nothing, unless an older numbering is given too.
        {R"(\pard\ls9 A\par\pard\ls9{\*\pn\pnlvlbody\pndec{\pntxta .}}B\par)", "A\0211.     B\021"},
        // The older numbering: a simple list counts until a paragraph without a number.
        {R"({\*\pn\pnlvlbody\pndec\pnstart1{\pntxtb }{\pntxta .}}A\par{\*\pn\pnlvlbody\pndec\pnstart1{\pntxta .}}B\par)"
         R"(\pard C\par\pard{\*\pn\pnlvlbody\pnucrm\pnstart3{\pntxtb (}{\pntxta )}}D\par)"
         R"(\pard{\*\pn\pnlvlcont}d\par\pard{\*\pn\pnlvlbody\pnucrm\pnstart3{\pntxtb (}{\pntxta )}}E\par)",
         "1.     A\0212.     B\021C\021(III)     D\021d\021(IV)     E\021"},
        {R"(\pard{\*\pn\pnlvl1\pndec{\pntxta .}}H\par\pard Body\par\pard{\*\pn\pnlvl2\pnlcltr{\pntxta )}}S\par)"
         R"(\pard{\*\pn\pnlvl1\pndec{\pntxta .}}H\par\pard{\*\pn\pnlvl2\pnlcltr{\pntxta )}}S\par)"
         R"(\pard{\*\pn\pnlvl2\pnucltr\pnlcrm{\pntxta )}}S\par)",
         "1.     H\021Body\021a)     S\0212.     H\021a)     S\021ii)     S\021"},
        {R"(\pard{\*\pn\pnlvlblt{\pntxtb\bullet}}A\par{\pntext\tab}\pard{\*\pn\pnlvlblt{\pntxtb\bullet}}B\par)",
         "\x95     A\021\x95     B\021"},
    };
    for (const auto& [body, coded] : cases) {
        const std::string rtf = "{\\rtf1" + std::string(list_table) + std::string(body) + "}";
        EXPECT_EQ(read(rtf).text, coded) << body;
    }
}

// A bullet in the face that the list names.
TEST(rtf_reader, a_list_s_bullet_comes_in_the_face_the_list_names) {
    EXPECT_EQ(read(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}{\*\listtable{\list{\listlevel\levelnfc23)"
                   R"({\leveltext\'01\'b7;}\f1}\listid3}}{\*\listoverridetable{\listoverride\listid3\ls1}})"
                   R"(\pard\ls1\f0 A\par\pard{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}B\par})")
                  .text,
              "{\\f5 \\f6 \xB7     }{\\f5 A\021}{\\f5 \\f6 \xB7     }{\\f5 B\021}");
}

// Footnotes and endnotes show their automatic numbers where the text refers to them, each kind counted apart and in
// the document's format, raised where the writer raises them; their text is not shown.
TEST(rtf_reader, notes_show_their_numbers_where_the_text_refers_to_them) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // pandoc, and LibreOffice with a footnote and an endnote.
        {R"({\rtf1 a{\super\chftn}{\*\footnote\chftn\~\plain\pard {\pard x\par}}b{\super\chftn}{\*\footnote\chftn y}c})",
         "a{\\fs8 \\up4 1}b{\\fs8 \\up4 2}c"},
        {R"({\rtf1\ftnnar\aftnnrlc a{{\super \loch \chftn{\*\footnote \chftn\pard x}}}b{{\super \loch \chftn)"
         R"({\*\footnote\ftnalt \chftn\pard y}}}c{\super\chftn}{\*\footnote z}d{\super\chftn}{\footnote\ftnalt w}})",
         "a{\\fs8 \\up4 1}b{\\fs8 \\up4 i}c{\\fs8 \\up4 2}d{\\fs8 \\up4 ii}"},
        // AbiWord writes the mark plainly.
        {R"({\rtf1\fet2\ftnnar\aftnnar\aenddoc a{\f0\chftn}{\footnote\pard{\chftn} x}b{\chftn}{\footnote\ftnalt y}})",
         "a1b1"},
        {R"({\rtf1\fet1\aftnnauc a\chftn{\footnote x}b\chftn{\footnote y}c\chftn})", "aAbBcC"},
        {R"({\rtf1\ftnstart3\ftnnchi a\chftn{\footnote x}b\chftn{\footnote x}c\chftn{\footnote x}d\chftn{\footnote x}})",
         "a\x87"
         "b\xA7"
         "c**d\x86\x86"},
        {R"({\rtf1\ftnnruc\aftnnalc\aftnstart26 a\chftn{\footnote x}\chftn{\footnote x}b\chftn{\footnote\ftnalt x})"
         R"(\chftn{\footnote\ftnalt x}c\chftn{\footnote\ftnalt x}\ftnnchosung d\chftn{\footnote x}})",
         "aIIIbzaacbbd3"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// A character style sets the state that its words would set where it is used, with those of the style it is based
// on; the words after it change what they set, and those that repeat it change nothing.
TEST(rtf_reader, a_character_style_formats_its_text_as_its_words_would) {
    const std::string_view styles =
        R"({\stylesheet{\s0\b Normal;}{\*\cs10\additive Default Paragraph Font;})"
        R"({\*\cs15\additive\super\sbasedon10 footnote reference;}{\*\cs16\additive\rtlch\ab\ltrch\b Strong;})"
        R"({\*\cs17\i\ul\fs40\cf2\f1{\*\x\b0} Link;}{\*\cs18\i\sbasedon16 Strong Emphasis;}{\*\cs19\sub Low;})"
        R"({\*\cs20\up6 Raised;}{\*\cs21\b\sbasedon22 A;}{\*\cs22\i\sbasedon21 B;}})";
    const std::pair<std::string_view, std::string_view> cases[] = {
        // AbiWord, for a note's mark, which would read as a digit of the word before it.
        {R"(Word{\cs15\chftn}{\footnote {\cs15\chftn} note}.)", R"(Word{\fs8 \up4 1}.)"},
        {R"(A {\cs16 strong} {\cs17 link}, {\cs18 both}, H{\cs19 2}O and {\cs20 up}.)",
         R"(A {\b strong} {\i \ul link}, {\b \i both}, H{\fs8 \dn4 2}O and {\up3 up}.)"},
        // The commercial word processor gives the style's formatting again after it.
        {R"({\cs16\b a}{\b\cs16 b}{\cs15\super c})", R"({\b a}{\b b}{\fs8 \up4 c})"},
        {R"({\cs16\b0 a}{\cs18\i0 b}{\cs15\nosupersub c}{\cs16 d\plain e})", R"({\b \b0 a}{\b \i \i0 b}c{\b d}{e})"},
        // Styles based on each other in a ring, a paragraph's style and a style that the sheet lacks.
        {R"({\cs21 a}{\cs0 b}{\cs99 c}{\cs10 d})", R"({\i \b a}bcd)"},
    };
    for (const auto& [body, coded] : cases) {
        const std::string rtf = "{\\rtf1" + std::string(styles) + std::string(body) + '}';
        EXPECT_EQ(read(rtf).text, coded) << body;
    }
}

// A text box's text is a paragraph of its own: the text where the box stands breaks before it and after it, once.
TEST(rtf_reader, a_text_box_s_text_is_a_paragraph_of_its_own) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\rtf1 a{\shp{\*\shpinst{\shptxt b\par}}}c\par})", "a\021b\021c\021"},
        {R"({\rtf1 a\par{\shp{\*\shpinst{\shptxt b}}}c\par})", "a\021b\021c\021"},
        {R"({\rtf1 {\shp{\*\shpinst{\shptxt b}}}\par c})", "b\021c"},
        {R"({\rtf1 a{\shp{\*\shpinst{\shptxt b}}}{\shp{\*\shpinst{\shptxt\par c}}}d})", "a\021b\021c\021d"},
        // The box numbers none of the paragraphs around it.)",
        {R"({\rtf1{\*\listtable{\list{\listlevel{\leveltext\'02\'00.;}}\listid1}}{\*\listoverridetable)"
         R"({\listoverride\listid1\ls1}}\pard\ls1{\shp{\*\shpinst{\shptxt b\par}}}c\par\pard\ls1 d\par})",
         "b\0211.     c\0212.     d\021"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// An EQ field whose result is empty shows its base text once, where that keeps the equation's meaning and its parts
// apart: a ruby's base, a fraction's parts about a slash, a root's sign, raised and lowered text, a bracket's signs;
// where it would not, as of an array, an integral, a box or an overstrike, nothing, as a whole. A field whose result
// shows text shows only that.
TEST(rtf_reader, an_equation_field_with_an_empty_result_shows_its_base_text_faithfully) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // LibreOffice's ruby.
        {R"({\rtf1 Ruby {\field{\*\fldinst { EQ \\* jc3 \\* "Font:Liberation Serif" \\* hps12 )"
         R"(\\o\\al(\\s\\up 11(ruby),Base)}}{\fldrslt {}}} end.})",
         "Ruby Base end."},
        {R"({\rtf1 {\field{\*\fldinst { EQ \\o\\ad(\\s\\up 9(r),B)}}{\fldrslt R}}})", "R"},
        {R"({\rtf1 {\field{\*\fldinst { EQ \\o\\ad(\\s\\up 11(\u12427?),caf\u233?{\b d})}}{\*\fldrslt{ }}}})",
         "caf\xE9{\\b d}"},
        // A fraction after a number is still apart from it; inside another form it is in one line.
        {R"({\rtf1 3{\field{\*\fldinst { EQ \\f(1,2)}}{\fldrslt }} cups})", "3{\\fs8 \\up4 1}/{\\fs8 \\dn4 2} cups"},
        {R"({\rtf1 {\field{\*\fldinst { EQ \\s\\up8(\\f(1,2)) \\r(\\f(x,y+1))}}{\fldrslt }}})",
         "{\\up8 1/2}{\\f6 \xD6}(x/(y+1))"},
        {R"({\rtf1 {\field{\*\fldinst {\f1 EQ \\f(1,2)\par \\r(3)}{\*\bkmkstart x}}{\fldrslt }}})",
         "{\\fs8 \\up4 1}/{\\fs8 \\dn4 2}{\\f6 \xD6}3"},
        // A root of an index raises the index before the sign.
        {R"({\rtf1 {\field{\*\fldinst { EQ \\r(3,x)}}{\fldrslt }} {\field{\*\fldinst { EQ \\r(x+1)}}{\fldrslt }}})",
         "{\\fs8 \\up4 3}{\\f6 \xD6}x {\\f6 \xD6}(x+1)"},
        {R"({\rtf1 x{\field{\*\fldinst {eq \\s\\up8(2)}}{\fldrslt }}y{\field{\*\fldinst {EQ \\s\\do3 (n)}}{\fldrslt }}})",
         "x{\\up8 2}y{\\dn3 n}"},
        // A writer's wild distance moves the text no further than the largest size of a font.
        {R"({\rtf1 x{\field{\*\fldinst {EQ \\s\\up 1177777777(2)}}{\fldrslt }}})", "x{\\up500 2}"},
        {R"({\rtf1 {\field{\*\fldinst {EQ \\b(a) \\b\\bc\\[(b) \\b\\lc\\|\\rc\\|(c) \\b\\bc\\\{(\\l(d,e))}}{\fldrslt }}})",
         "(a)[b]|c|\\{d,e\\}"},
        // An instruction in pieces, as its writer saves it where a part is formatted or was typed at another time:
        // what is raised or lowered is so across the pieces, and the pieces' formatting stays theirs.
        {R"({\rtf1 3{\field{\*\fldinst {\insrsid1  EQ \\f(}{\i 1}{\insrsid1 ,2)}}{\fldrslt }} cups})",
         "3{\\i \\fs8 \\up4 1}/{\\fs8 \\dn4 2} cups"},
        {R"({\rtf1 x{\field{\*\fldinst {EQ \\s\\up8(}{2}{)}}{\fldrslt }}y{\field{\*\fldinst {EQ \\r(3,}{\i x}{)}}}z})",
         "x{\\up8 2}y{\\fs8 \\up4 3}{\\f6 \xD6}{\\i x}z"},
        {R"({\rtf1 {\b a{\field{\*\fldinst {EQ \\f(}{1}{,}{\i 2)} x}{\fldrslt }}b}c})",
         "{\\b a}{\\b \\fs8 \\up4 1}{\\b /}{\\b \\i \\fs8 \\dn4 2}{\\b xb}c"},
        // Forms that text would run together, and any form that holds one, show nothing.
        {R"({\rtf1 a{\field{\*\fldinst { EQ \\a\\al\\co2(1,2,3,4)}}{\fldrslt }}b})", "ab"},
        {R"({\rtf1 a{\field{\*\fldinst { EQ \\f(\\a(1,2),3)}}{\fldrslt }}b})", "ab"},
        {R"({\rtf1 a{\field{\*\fldinst { EQ x+\\s\\up8(\\i(0,1,t))}}{\fldrslt }}b})", "ab"},
        {R"({\rtf1 a{\field{\*\fldinst {EQ \\o(a,b\\,c\\))}}}{\field{\*\fldinst {EQ \\x(a)}}}b})", "ab"},
        {R"({\rtf1 a{\field{\*\fldinst {EQ \\o\\ac(\\s\\up 6(12),\\s\\do 2(34))}}}b})", "ab"},
        {R"({\rtf1 a{\field{\*\fldinst {EQ \\b\\lc\\{(x)}}}{\field{\*\fldinst {EQ \\s(1,2)}}}b})", "ab"},
        {R"({\rtf1 a{\field{\*\fldinst {EQ \\f(1,2}}}{\field{\*\fldinst {EQ \\f(1,2,3)}}}{\field{\*\fldinst {EQ \\f}}}b})",
         "ab"},
        {R"({\rtf1 a{\field{\*\fldinst { EQUATION x}}{\fldrslt {}}}{\field{\*\fldinst {EQ \\o(\\o(\\o(\\o(\\o()"
         R"(\\o(\\o(\\o(\\o(\\o(\\o(\\o(\\o(\\o(\\o(\\o(\\o(\\o(x))))))))))))))))))}}{\fldrslt }}b})",
         "ab"},
        // A raise inside another form, or of an equation in raised text, adds to that of the part around it.
        {R"({\rtf1 {\field{\*\fldinst { EQ \\f(x\\s\\up4(2),y\\s\\do4(i))}}{\fldrslt }}})",
         "{\\fs8 \\up4 x}{\\fs8 \\up4 \\up8 2}/{\\fs8 \\dn4 y}{\\fs8 \\dn4 \\dn8 i}"},
        {R"({\rtf1 a{\field{\*\fldinst { EQ \\s\\up4(b\\s\\up4(c)) \\r(n\\s\\do2(1),x)}}{\fldrslt }}})",
         "a{\\up4 b}{\\up4 \\up8 c}{\\fs8 \\up4 n}{\\fs8 \\up4 \\up2 1}{\\f6 \xD6}x"},
        {R"({\rtf1 a{\up6 b{\field{\*\fldinst { EQ \\f(1,2)}}{\fldrslt }}}{\super c{\field{\*\fldinst {EQ \\s\\do2(n)}}}}})",
         "a{\\up3 b}{\\up3 \\fs8 \\up7 1}{\\up3 /}{\\up3 \\fs8 \\dn1 2}{\\fs8 \\up4 c}{\\fs8 \\up4 \\up2 n}"},
        {R"({\rtf1 x{\field{\*\fldinst {EQ \\s\\up8(}{2\\s\\up4(}{\i 3))}}{\fldrslt }}})",
         "x{\\up8 2}{\\i \\up8 \\up12 3}"},
        // Options are named in either case, as switches are.
        {R"({\rtf1 x{\field{\*\fldinst { EQ \\s\\UP8(2) \\b\\BC\\[(x) \\b\\Lc\\<\\rC\\>(y)}}{\fldrslt }}})",
         "x{\\up8 2}[x]<y>"},
        // A field inside the instruction shows its result there, as text; one that shows none leaves out the form.
        {R"({\rtf1 {\field{\*\fldinst { EQ \\f({\field{\*\fldinst { PAGE }}{\fldrslt 7}},2) )"
         R"(\\r({\field{\*\fldinst { PAGE }}{\fldrslt {\b 7,5}}})}}{\fldrslt }}})",
         "{\\fs8 \\up4 7}/{\\fs8 \\dn4 2}{\\f6 \xD6}({\\b 7,5})"},
        {R"({\rtf1 a{\field{\*\fldinst { EQ \\f({\field{\*\fldinst { PAGE }}{\fldrslt }},2)}}{\fldrslt }}b})", "ab"},
        // A raised part that begins a form is kept apart from a digit that it would run into.
        {R"({\rtf1 x{\field{\*\fldinst { EQ \\s\\up4(2)\\f(1,2) 2\\r(3,x) a\\s\\up4(n)\\f(1,2)}}{\fldrslt }}})",
         "x{\\up4 2} {\\fs8 \\up4 1}/{\\fs8 \\dn4 2}2 {\\fs8 \\up4 3}{\\f6 \xD6}xa{\\up4 n}{\\fs8 \\up4 1}/{\\fs8 "
         "\\dn4 2}"},
        {R"({\rtf1 2{\field{\*\fldinst { EQ \\r(3,x)}}{\fldrslt }} x{\super 2}{\field{\*\fldinst { EQ \\f(1,2)}}{\fldrslt }}})",
         "2 {\\fs8 \\up4 3}{\\f6 \xD6}x x{\\fs8 \\up4 2} {\\fs8 \\up4 1}/{\\fs8 \\dn4 2}"},
        // A displacement is a space.
        {R"({\rtf1 {\field{\*\fldinst {EQ x\\d\\fo10()y}}{\fldrslt }}{\field{\*\fldinst {EQ \\d\\fo4\\li()}}}z})",
         "xyz"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// Some programs write the font table's entries without braces, each ending at its semicolon.
TEST(rtf_reader, reads_a_font_table_with_or_without_braces_round_its_entries) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\rtf1\ansi\ansicpg1252\cocoartf2639{\fonttbl\f0\fswiss\fcharset0 Helvetica;\f1\fnil\fcharset161 Arial Greek;})"
         R"({\colortbl;\red255\green255\blue255;}\f1 \'e1\'e2 \f0 caf\'e9})",
         "{\\f11 \\f6 ab}{\\f11  \\f9 caf\xE9}"},
        {R"({\rtf1{\fonttbl\f0\fnil Arial;{\f1\fnil\fcharset161 Greek;}\f2\froman{\*\panose 02}Times New;}\f0 a\f1 \'e1\f2 b})",
         "{\\f5 a\\f5 }{\\f5 \\f6 a}{\\f5 \\f9 b}"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

// The faces of the texts read, by index, as the program's own table gives them.
class face_table {
public:
    int operator()(std::string_view face) {
        const auto found = std::ranges::find(faces_, face);
        if (found != faces_.end())
            return static_cast<int>(found - faces_.begin());
        faces_.emplace_back(face);
        return static_cast<int>(faces_.size()) - 1;
    }

    [[nodiscard]] rtf_fonts fonts() const { return {faces_}; }

private:
    string_table faces_;
};

// The RTF of every text region of the handbook and the examples, as the files hold it.
std::vector<std::string> stored_texts() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"handbook", "examples"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(SOLVANE_SOURCE_DIR) / folder)) {
            if (entry.path().extension() == ".swd")
                files.push_back(entry.path());
        }
    }
    std::vector<std::string> texts;
    for (const std::filesystem::path& file : files) {
        std::ifstream input(file, std::ios::binary);
        std::string rtf;
        int depth = 0;
        for (std::string line; std::getline(input, line);) {
            if (depth == 0 && !line.starts_with("{\\rtf1"))
                continue;
            depth += rtf_depth_change(line);
            rtf += line + '\n';
            if (depth <= 0)
                texts.push_back(std::exchange(rtf, {}));
        }
    }
    return texts;
}

// What the program writes for its own texts reads back to the same text, and is written again byte for byte.
TEST(rtf_reader, the_program_s_own_texts_save_back_byte_for_byte) {
    const std::vector<std::string> texts = stored_texts();
    constexpr std::size_t some_texts = 100;
    ASSERT_GT(texts.size(), some_texts);
    for (const std::string& rtf : texts) {
        face_table faces;
        const rtf_contents first = read_rtf_text(rtf, std::ref(faces), rtf_binary_data::none);
        EXPECT_FALSE(first.too_deep) << rtf;
        const std::string written = joined(write_rtf_text(first.text, 0, length_of(first.text), faces.fonts()));
        const rtf_contents again = read_rtf_text(written, std::ref(faces), rtf_binary_data::none);
        EXPECT_EQ(again.text, first.text) << rtf;
        EXPECT_EQ(joined(write_rtf_text(again.text, 0, length_of(again.text), faces.fonts())), written) << rtf;
    }
}

TEST(rtf_writer, writes_the_range_with_all_the_codes) {
    const std::string text = "a{\\fs12 \\dn3 \\ul0 b\\{\x11}c";
    EXPECT_THAT(write_rtf_text(text, 1, length_of(text) - 1, {{"Arial", "B{a\\d};"}, 1}),
                ElementsAre(R"({\rtf1\ansi \deff1)", R"({\fonttbl)", R"({\f0\fnil Arial;})", R"({\f1\fnil Bad;})", "}",
                            R"({\plain {\fs24 \dn6 \ulnone b\{\par }})", "}"));
}

TEST(rtf_writer, long_text_comes_back_from_short_records) {
    std::string text = "{" + std::string(600, 'x');
    for (int word = 0; word < 100; ++word)
        text += " two  \\\\ \x11";
    text += '}';
    const string_table records = write_rtf_text(text, 0, length_of(text), {});
    EXPECT_THAT(records, testing::Each(testing::SizeIs(testing::Le(254U))));
    EXPECT_EQ(read(joined(records)).text, text);
}

TEST(font_groups, a_change_splits_groups_and_replaces_their_codes) {
    struct change_case {
        std::string_view marked; // the selection lies between the bars
        rtf_font_state change;
        std::string_view expected;
    };
    const change_case cases[] = {
        {"one |two| three", {.bold = true}, R"(one {\b two} three)"},
        {R"({\b a|b|c})", {.italic = true}, R"({\b a}{\i \b b}{\b c})"},
        {R"(a|{\b b|}c)", {.bold = false}, R"(a{\b0 b}c)"},
        {R"({\i a|b}c{\fs8 d|e})", {.points = 20}, R"({\i a}{\fs20 \i b}{\fs20 c}{\fs20 d}{\fs8 e})"},
        {R"({\dn4 |a|})", {.position = 0}, "{a}"},
    };
    for (const change_case& entry : cases) {
        std::string text(entry.marked);
        const int from = static_cast<int>(text.find('|'));
        const int to = static_cast<int>(text.rfind('|')) - 1;
        std::erase(text, '|');
        EXPECT_EQ(change_font_info(text, from, to, entry.change), entry.expected);
    }
}

TEST(font_groups, normalising_keeps_a_normal_text_and_flattens_any_other) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\b a}b{\i c})", R"({\b a}b{\i c})"},
        {R"({\fs8 \up4 1}/{\fs8 \dn4 2} w)", R"({\fs8 \up4 1}/{\fs8 \dn4 2} w)"},
        {R"({\b x\i0 })", R"({\b x\i0 })"},
        {R"(a\\b{\i \{})", R"(a\\b{\i \{})"},
        {R"({\b }x)", "x"},
        {R"(\b x)", R"({\b x})"},
        {R"({\b {\i x}y})", R"({\b \i x}{\b y})"},
        {"x}y", "xy"},
        {R"({\b x)", R"({\b x})"},
    };
    for (const auto& [text, normal] : cases)
        EXPECT_EQ(reapply_text_fonts(text).text, normal) << text;
}

TEST(font_state, codes_are_read_as_spelled_and_others_are_unknown) {
    const std::pair<std::string_view, parsed_rtf_code> cases[] = {
        {R"(\b)", {rtf_code::bold}},
        {R"(\b0)", {rtf_code::bold_off}},
        {R"(\b1)", {}},
        {R"(\b00)", {}},
        {R"(\i0 )", {rtf_code::italic_off}},
        {R"(\ul)", {rtf_code::underline}},
        {R"(\uld)", {}},
        {R"(\f12)", {rtf_code::face, 12}},
        {R"(\f)", {}},
        {R"(\fs24 )", {rtf_code::size, 24}},
        {R"(\fs)", {}},
        {R"(\fi20)", {}},
        {R"(\fs-2)", {}},
        {R"(\f8x)", {rtf_code::face, 8}},
        {R"(\fs007)", {rtf_code::size, 7}},
        {R"(\plain)", {rtf_code::plain}},
        {R"(\plain0)", {}},
        {R"(\B)", {}},
        {R"(\up1234567)", {rtf_code::raise, 1234567}},
        {R"(\dn999999)", {rtf_code::lower, 999999}},
        {R"(\x)", {}},
    };
    for (const auto& [word, expected] : cases) {
        const parsed_rtf_code parsed = parse_rtf_code(word);
        EXPECT_EQ(parsed.code, expected.code) << word;
        EXPECT_EQ(parsed.number, expected.number) << word;
    }
}

TEST(coded_text, a_brace_after_an_escaped_backslash_is_a_code) {
    EXPECT_EQ(backward_skip_rtf_code(R"({a\\})", 5), 4);
    EXPECT_EQ(backward_skip_rtf_code(R"(a\\\})", 5), 5);
}

TEST(coded_text, plain_text_keeps_every_backslash) {
    EXPECT_EQ(plain_text_to_lines("\\\\host\t{\r\n}\r\x02x\n"), "\\\\\\\\host \\{\x11\\}\x11x\x11");
}

TEST(string_table, finds_names_by_their_start) {
    constexpr std::string_view names[] = {"width", "widths", "zoom"};
    EXPECT_EQ(string_table_find(names, "wid").count, 2);
    EXPECT_EQ(string_table_find(names, "WIDTH").count, 1);
    EXPECT_EQ(string_table_find(names, "z").index, 2);
    EXPECT_EQ(string_table_find(names, "Zoom", true).count, 0);
}

} // namespace
} // namespace solvane
