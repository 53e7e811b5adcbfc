#pragma once
// The string splitters that every text format of the game goes through.

#include <string>
#include <vector>

/// rozbijTekst ("split the text"): the segments of `text` between separators (one or more
/// characters). Segments are not
/// trimmed; an empty segment between two separators is kept, a trailing empty one
/// dropped. The two marks open and close protected regions; every caller passes them
/// empty.
std::vector<std::string> rozbijTekst(const std::string& text, const std::string& separator,
                                     const std::string& openMark = "",
                                     const std::string& closeMark = "");
/// As `rozbijTekst`, but a separator inside double quotes does not split; the quotes
/// stay in the segments.
std::vector<std::string> rozbijTekstQ(const std::string& text, const std::string& separator,
                                      const std::string& openMark = "",
                                      const std::string& closeMark = "");
/// Lines cut at line feeds; a carriage return stays in its line.
std::vector<std::string> splitString(const std::string& text);
/// Words cut at spaces, without blank words.
std::vector<std::string> splitSpaceString(const std::string& text);
/// usunCytat ("remove the quote"): the text without its double quotes.
std::string usunCytat(const std::string& text);

/// jestCalkowita ("is it whole"): 1 when every character is a decimal digit (so also for
/// an empty text), else 0.
int jestCalkowita(const std::string& text);
/// wyciagnijZnaczniki ("pull out the marked"): the texts enclosed between an open mark and
/// the next close mark; an enclosed text still open at the end is dropped. Double quotes
/// are never part of a result; with quote mode 1 they also shield the marks they enclose.
std::vector<std::string> wyciagnijZnaczniki(const std::string& text, const std::string& openMark,
                                            const std::string& closeMark, int quoteMode);
/// usunZnaczniki ("remove the marked"): the characters outside the enclosed texts, without
/// marks and double quotes, under the same rules.
std::string usunZnaczniki(const std::string& text, const std::string& openMark,
                          const std::string& closeMark, int quoteMode);
/// usunPuste ("remove the empty"): the items that are not blank, untrimmed.
std::vector<std::string> usunPuste(const std::vector<std::string>& items);
