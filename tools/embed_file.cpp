// Turns a file into a C++ source that holds its bytes, so the executable can carry it.
//   embed_file INPUT OUTPUT SYMBOL

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed_file INPUT OUTPUT SYMBOL\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "embed_file: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::ofstream out(argv[2]);
    out << "// Generated from " << argv[1] << "\n#include <cstddef>\n";
    out << "extern const unsigned char " << argv[3] << "[];\n";
    out << "extern const std::size_t " << argv[3] << "_size;\n";
    out << "const unsigned char " << argv[3] << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) out << "\n";
        out << static_cast<int>(bytes[i]) << ",";
    }
    out << "\n};\nconst std::size_t " << argv[3] << "_size = " << bytes.size() << ";\n";
    return out ? 0 : 1;
}
