#pragma once
// The block file: the newsletter panel's layout format. A file is a list of blocks, each
// a header "[Name]" followed by "name = value" entries:
//     [SETTINGS]
//     PanelX = 0
//     [SIGNUP]
//     Type = TEXTBUTTON
// Tokens are separated by spaces, "=" and line feeds ("=" is a token of its own); each
// token loses its blanks and control characters at both ends. After a header the tokens
// go in threes: name, separator, value. Names and values are upper-cased, so a value is
// one token and reaches the program in upper case; block names keep their case.

#include <string>
#include <vector>

/// One entry of a block.
struct TEnParam {
    std::string id;    ///< the name, upper case
    std::string data;  ///< the value, upper case
    std::string ToString() const { return id + " = " + data; }
};

/// One block: its name as written and its entries in file order.
struct TEnBlock {
    std::string name;
    std::vector<TEnParam> params;

    std::string ToString() const;
    /// The value of the first entry of that name (any case); "" when there is none.
    std::string GetParam(const std::string& name) const;
    /// The value as a whole number: blanks, an optional sign, then decimal digits, "$" and
    /// hexadecimal digits, or "%" and binary digits; 0 when there is none.
    int GetParamInt(const std::string& name) const;
    /// The value as a decimal number; 0 when there is none.
    float GetParamFloat(const std::string& name) const;
};

/// The blocks of a file (a required resource), in file order.
std::vector<TEnBlock> LoadBlockFile(const std::string& path);
/// The blocks of a text, as LoadBlockFile reads them.
std::vector<TEnBlock> ParseBlockText(const std::string& text);
/// The tokens of a text, in order.
std::vector<std::string> TokenizeParams(const std::string& text);
/// One block from its header and the tokens from `next` on, up to the next header or the
/// end; `next` moves past the tokens it used. One or two tokens left over are dropped.
TEnBlock ParseBlock(const std::string& header, const std::vector<std::string>& tokens,
                    std::size_t& next);
/// An entry with both texts upper-cased.
TEnParam CreateParam(const std::string& name, const std::string& value);

/// The lines of a text file (a required resource), line 1 at index 0. Each line feed ends
/// a line, even an empty one; a carriage return stays in its line; the text after the
/// last line feed is a line only when it is not empty.
std::vector<std::string> LoadTextLines(const std::string& path);
