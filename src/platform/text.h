#pragma once
// Text helpers the whole game shares. Strings are UTF-8 throughout the program;
// files are decoded to UTF-8 when read and encoded when written.

#include <string>
#include <string_view>

namespace plat {

/// Each byte one character (ISO 8859-1), as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);
/// UTF-16 (without its byte-order mark) as UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);
/// True when every character of the UTF-8 text has a code of 255 or less.
bool FitsLatin1(std::string_view utf8);
/// The UTF-8 text as one byte per character; characters above 255 become '?'.
std::string Utf8ToLatin1(std::string_view utf8);
/// The UTF-8 text as UTF-16 little-endian bytes, without a byte-order mark.
std::string Utf8ToUtf16LE(std::string_view utf8);
/// Invalid UTF-8 sequences replaced, so the text can be measured and drawn safely.
std::string SanitizeUtf8(std::string_view text);

/// The Unicode simple upper-case mapping of every character.
std::string UpperCase(std::string_view text);
/// Removes leading and trailing characters with codes up to 32.
std::string Trim(std::string_view text);
/// Number of characters (code points) of a UTF-8 text.
int CharCount(std::string_view utf8);

/// The decimal number at the start of the text: leading blanks skipped; sign, digits,
/// point and exponent allowed; 0 when there is none. Independent of the locale; NaN
/// reads as 0 and overflow saturates.
double ToDouble(std::string_view text);
float ToFloat(std::string_view text);
/// The whole number at the start of the text: leading blanks skipped, an optional sign,
/// then decimal digits, "$" and hexadecimal digits, or "%" and binary digits; 0 when
/// there is none. Saturates at the int range.
int ToInt(std::string_view text);
/// Float to int by truncation toward zero, saturating; NaN gives 0.
int Truncate(double value);

/// A float widened to double in C's "%#.9g" form, independent of the locale.
std::string FormatG9(float value);

/// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace plat
