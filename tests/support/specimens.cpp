// The specimen formulas, and their expansion into the stored form.
#include "support/specimens.h"

#include "core/base/text.h"

#include <array>

namespace solvane::test {

namespace {

// Holds a fixed table of sample formulas in shorthand and turns them into worksheet text.
// stored_body() expands one shorthand string from left to right, and specimen_sheet() writes a
// header, then a record line and an expanded body for each formula it is given. The table runs by
// row and then by column, the order specimen_sheet() needs. Where a literal is split after a hex
// escape, the split keeps the digit 1 out of the escape.
constexpr auto all_specimens = std::to_array<specimen>({
    {3, 1, "'x':3"},
    {3, 8, "'g'~9.81"},
    {3, 17, "'i':0;11"},
    {3, 27, "'j':1;3"},
    {3, 36, "('v')[('i'):('i')^(5)"},
    {3, 45, "'f'('x','y'):('sin'('x'))/('x'*'y'+1)"},
    {3, 64, "'\\a.max':'\\p'*'x'"},
    {9, 1, "\\(('x')^(2)+(1)/('x'))=?_"},
    {9, 17, "|(-'x')*('x')!=?_"},
    {9, 29, "((1+(1)/('x')))^(20)=?_"},
    {9, 45, "(3-2*1i)]=?_"},
    {9, 61, "2*'kg'*('m')/(('sec')^(2))=?_"},
    {16, 1, "'i'$('i')^(2)=?_"},
    {16, 13, "'j'#'j'=?_"},
    {16, 23, "((1,10,'k',(1)/('k')+1)%64)=?_"},
    {16, 44, "((1,5,'k','k')%65)=?_"},
    {16, 59, "(0&1`(0&'\\p'`'sin'('t')*'u'&'t')&'u')=?_"},
    {24, 1, "'x'\"('x')^(3)=?_"},
    {24, 13, "((2,'x',('x')^(4))%62)=?_"},
    {24, 27, "((0,'t',('sin'('t'))/('t'))%68)"},
    {24, 41, "((0,'t',(1)/('t'))%69)"},
    {24, 52, "(('t','cos'('t'))%67)"},
    {24, 65, "'x'%63'y'"},
    {31, 1, "'M':({2,2};;4;;2;;3;;1)"},
    {31, 12, "('M')^(-1)=?_"},
    {31, 28, "(('M')%52(0))%51=?_"},
    {31, 43, "('M'*'M')%49=?_"},
    {31, 59, "%55'v'=?_"},
    {37, 1, "'x'>1"},
    {37, 7, "'x'<1"},
    {37, 13,
     "'x'\xF2"
     "1"},
    {37, 19,
     "'x'\xF3"
     "1"},
    {37, 25, "'x'%56'y'"},
    {37, 31,
     "'x'\xF7"
     "1"},
    {37, 37, "'a'%50'b'"},
    {37, 43, "'a'%53_"},
    {37, 49, "\x1F'x':4"},
    {37, 57, "'x'+1%54'x'*2%54'x'=?_"},
    {42, 1, "2+_=?_"},
    {42, 16, "'x'+'nothing'=?_"},
    {43, 30, "('w')[('j'):10,2.5,300"},
    {43, 40, "(1)/('j')*'m'=?_"},
    {68, 1, "'v'=?_"},
    {68, 22, "({5,1};;5;;4;;3;;(1)/(2);;-1)*1i=?_"},
    {68, 45, "(('x')/(2)*('x'+(1)/(2)))"},
    {68, 58, "('x')^(('x')^(2))*('M')[(0,1)=?_"},
});

} // namespace

std::string stored_body(std::string_view shorthand) {
    std::string body;
    const auto take = [&shorthand](std::size_t count) {
        const std::string_view taken = shorthand.substr(0, count);
        shorthand.remove_prefix(taken.size());
        return std::string(taken);
    };
    while (!shorthand.empty()) {
        if (shorthand.starts_with('\'')) {
            // The search starts past the opening quote, and the + 1 takes in the closing one: in
            // 'kg' that is at 3, so four characters go and kg remains. A quote without its partner
            // makes the substr below throw.
            const std::string quoted = take(shorthand.find('\'', 1) + 1);
            body += "{0:" + quoted.substr(1, quoted.size() - 2) + "}NAME";
        } else if (shorthand.starts_with('%')) {
            body += "{" + take(3).substr(1) + "}\x1B";
        } else if (shorthand.starts_with("=?") || shorthand.starts_with(";;")) {
            // Both pairs are tested before single characters are taken, so a lone ; as in 0;11
            // still stands for itself.
            body += take(2) == "=?" ? "={0}?" : "\xF6";
        } else {
            const std::string character = take(1);
            body += character == "_" ? "_n_u_l_l_" : character;
        }
    }
    return body + "\x11";
}

std::span<const specimen> specimens() {
    return all_specimens;
}

std::string specimen_sheet(std::span<const specimen> formulas) {
    std::string sheet = ".SLVN 303020000 0 0 0 0\r\n";
    specimen previous{};
    int id = 0;
    for (const specimen& formula : formulas) {
        // Places are written as steps from the formula before, the first from 0, 0. Places 3, 1
        // and 3, 8 give 3 1 and then 0 7. A new row can step back: 3, 64 to 9, 1 gives 6 -63.
        sheet += format_text(".EQN %d %d %d 0\r\n", formula.row - previous.row, formula.column - previous.column, ++id);
        sheet += stored_body(formula.shorthand) + "\r\n";
        previous = formula;
    }
    return sheet;
}

} // namespace solvane::test
