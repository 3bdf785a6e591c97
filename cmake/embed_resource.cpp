// Build tool behind embed_resource(): writes a file's bytes as the definition of an EmbeddedResource.

#include <cstddef>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // Stream buffer iterators take each byte as it is, whereas formatted input would skip white
    // space.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string compressed(const std::string& bytes) {
    // compressBound gives the largest size the result can have. compress2 reads that capacity from
    // size and writes the actual length back, to which the buffer is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("compression failed");
    }
    packed.resize(size);
    return packed;
}

void writeDefinition(const std::string& path, const std::string& name, const std::string& stored,
                     std::size_t originalSize) {
    constexpr std::size_t bytesPerLine = 28;
    std::ofstream out(path);
    // The generated text is one string literal split over lines, followed by the stored and the
    // original size. The stored size is written out because the data may contain zero bytes.
    out << "#include \"resources/" << name << ".h\"\n\n"
        << "constinit const ulvo::resources::EmbeddedResource ulvo::resources::" << name << "{{\"";
    out << std::oct << std::setfill('0');
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Closes one literal and opens the next; the compiler joins adjacent literals. With 28
        // bytes of four characters each, a line is 118 characters long.
        if (i % bytesPerLine == 0) out << "\"\n    \"";
        // An octal escape ends after three digits, so with full padding a byte never swallows the
        // next one: 10 becomes \012 and 255 becomes \377. The width has to be set again for each
        // byte, and the cast keeps bytes above 127 from turning negative.
        out << '\\' << std::setw(3) << unsigned{static_cast<unsigned char>(stored[i])};
    }
    // Without the return to decimal, a size of 100 would be written as 144.
    out << std::dec << "\",\n    " << stored.size() << "}, " << originalSize << "};\n";
    // Flushing brings out errors that buffering has held back, and a file that could not be opened
    // fails here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 5) throw std::runtime_error("usage: embed_resource plain|compressed NAME INPUT OUTPUT");
    const std::string form = argv[1];
    const std::string original = readFile(argv[3]);
    // The original size is passed in both forms. For plain data the two sizes in the definition
    // are therefore equal.
    writeDefinition(argv[4], argv[2], form == "compressed" ? compressed(original) : original, original.size());
    return 0;
} catch (const std::exception& e) {
    std::cerr << "embed_resource: " << e.what() << '\n';
    return 1;
}
