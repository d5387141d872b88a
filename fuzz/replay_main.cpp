// Drives the fuzz target without libFuzzer: every file of the corpus, and then a fixed series of
// inputs spliced from them, so that each test run covers more than the corpus itself.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kSplicedInputs = 30'000;

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::vector<std::string> ReadCorpus(const char* folder) {
    std::set<std::string> inputs;  // sorted, so the series does not depend on the file system
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        if (!bytes.view().empty()) inputs.insert(bytes.str());
    }
    return {inputs.begin(), inputs.end()};
}

}  // namespace

int main(int argc, char** argv) {
    const auto corpus = argc == 2 ? ReadCorpus(argv[1]) : std::vector<std::string>{};
    if (corpus.empty()) {
        std::cerr << "usage: scanner_fuzzer <folder with inputs>\n";
        return 2;
    }
    for (const std::string& input : corpus) Run(input);

    std::mt19937 random(1);
    const auto below = [&](size_t limit) -> size_t { return random() % limit; };
    for (int i = 0; i < kSplicedInputs; ++i) {
        std::string input = corpus[below(corpus.size())];
        for (size_t edits = 1 + below(6); edits > 0; --edits) {
            const std::string& donor = corpus[below(corpus.size())];
            const size_t length = below(2) ? below(3) : below(40);
            input.replace(below(input.size() + 1), below(3), donor, below(donor.size()), length);
        }
        Run(input);
    }
    std::cout << corpus.size() + kSplicedInputs << " inputs agree with the reference\n";
}
