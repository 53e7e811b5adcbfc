#include "promo/block_file.h"

#include "datafiles/split.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

bool isHeader(const std::string& token) {
    return !token.empty() && token.front() == '[';
}

}  // namespace

std::string TEnBlock::ToString() const {
    std::string text = "[ " + name + " ]\n";
    for (const TEnParam& param : params) text += param.ToString() + "\n";
    return text;
}

std::string TEnBlock::GetParam(const std::string& wanted) const {
    const std::string key = plat::UpperCase(wanted);
    for (const TEnParam& param : params) {
        if (plat::UpperCase(param.id) == key) return param.data;
    }
    return "";
}

int TEnBlock::GetParamInt(const std::string& wanted) const {
    return plat::ToInt(GetParam(wanted));
}

float TEnBlock::GetParamFloat(const std::string& wanted) const {
    return plat::ToFloat(GetParam(wanted));
}

std::vector<std::string> TokenizeParams(const std::string& text) {
    std::vector<std::string> tokens;
    std::string current;
    for (const char c : text) {
        if (c != ' ' && c != '=' && c != '\n') {
            current += c;
            continue;
        }
        // A token that trims to nothing stays and grows on; its blanks go at the end.
        std::string token = plat::Trim(current);
        if (!token.empty()) {
            tokens.push_back(std::move(token));
            current.clear();
        }
        if (c == '=') tokens.emplace_back("=");
    }
    std::string token = plat::Trim(current);
    if (!token.empty()) tokens.push_back(std::move(token));
    return tokens;
}

TEnParam CreateParam(const std::string& name, const std::string& value) {
    return {plat::UpperCase(name), plat::UpperCase(value)};
}

TEnBlock ParseBlock(const std::string& header, const std::vector<std::string>& tokens,
                    std::size_t& next) {
    TEnBlock block;
    if (header.size() >= 3) block.name = header.substr(1, header.size() - 2);
    int position = 1;  // 1 the name, 2 the separator, 3 the value
    std::string name;
    while (next < tokens.size() && !isHeader(tokens[next])) {
        const std::string& token = tokens[next++];
        if (position == 1) name = token;
        if (position == 3) {
            block.params.push_back(CreateParam(name, token));
            position = 0;
        }
        ++position;
    }
    return block;
}

std::vector<TEnBlock> ParseBlockText(const std::string& text) {
    const std::vector<std::string> tokens = TokenizeParams(text);
    std::vector<TEnBlock> blocks;
    std::size_t next = 0;
    while (next < tokens.size()) {
        const std::string& token = tokens[next++];
        if (isHeader(token)) blocks.push_back(ParseBlock(token, tokens, next));
    }
    return blocks;
}

std::vector<TEnBlock> LoadBlockFile(const std::string& path) {
    return ParseBlockText(plat::ReadTextFile(path));
}

std::vector<std::string> LoadTextLines(const std::string& path) {
    return splitString(plat::ReadTextFile(path));
}
