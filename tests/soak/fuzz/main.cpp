// corvallen-fuzz --TARGET [libFuzzer's options] CORPUS_FOLDER | INPUT_FILE...
// The target's seeds are written into the corpus folder at each start.

#include <cstring>
#include <map>
#include <random>

#include <fmt/format.h>

#include "engine/storage/files.h"
#include "soak/fuzz/target.h"

// Comes with libFuzzer and makes its usual byte changes in place. It is declared here because
// libFuzzer expects the program to do so.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace corvallen::fuzz {
namespace {

// Holds makers and not targets, so only the chosen one is built. libFuzzer ignores options that
// start with two dashes, which leaves these names free for the program's own use.
const std::map<std::string_view, std::unique_ptr<Target> (*)()> kTargets{
    {"--answers", Answers}, {"--balance", Balance},   {"--bundle", Bundle}, {"--configuration", Configuration},
    {"--markup", Markup},   {"--requests", Requests}, {"--save", Save},     {"--texts", Texts}};

// Each is valid JSON by itself, so the text around it stays readable. They are the limits of
// 32-bit integers, a number too large for any integer type, wrong types, empty containers and
// numbers inside strings.
constexpr std::string_view kOddValues[] = {"0",
                                           "1",
                                           "-1",
                                           "2",
                                           "5",
                                           "13",
                                           "99",
                                           "1000",
                                           "0.5",
                                           "1e30",
                                           "2147483647",
                                           "-2147483648",
                                           "null",
                                           "true",
                                           "false",
                                           "[]",
                                           "[{}]",
                                           "[null]",
                                           "{}",
                                           "\"\"",
                                           "\"-1\"",
                                           "\"2147483647\"",
                                           "\"[ff0000]&mark{}\\u0000\""};

/// Of the thread, so that at the exit it ends before the statics that it uses.
thread_local std::unique_ptr<Target> g_Target;

/// Puts an odd value in the place of a JSON member's or item's. Changes of single bytes seldom leave a text readable.
void SwapAValue(std::string& text, std::minstd_rand& random) {
    // The + 1 avoids a modulo by zero for an empty text. When no colon or bracket follows the
    // random place, the text stays as it is.
    const std::size_t before = text.find_first_of(":[", random() % (text.size() + 1));
    if (before == std::string::npos) return;
    std::size_t end = before + 1;
    for (int depth = 0; end < text.size(); ++end) {
        // Only a separator outside nested brackets ends the value. In {"a":[1,2],"b":3}, starting
        // from the first colon, the comma after 1 is at depth 1 and is passed over; the one after
        // the bracket ends it, so [1,2] is replaced as a whole. A line break ends it too, as many
        // inputs are made of lines.
        if (depth == 0 && std::strchr(",]}\n", text[end])) break;
        depth += (text[end] == '[' || text[end] == '{') - (text[end] == ']' || text[end] == '}');
    }
    // Nothing need be there to replace: for "[]" the length is zero and the value is inserted.
    text.replace(before + 1, end - before - 1, kOddValues[random() % std::size(kOddValues)]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const auto target = kTargets.find(*count > 1 ? (*arguments)[1] : "");
    if (target == kTargets.end()) {
        for (const auto& [name, make] : kTargets) fmt::print(stderr, "corvallen-fuzz {} CORPUS_FOLDER\n", name);
        std::exit(EXIT_FAILURE);
    }
    g_Target = target->second();

    // A target was found, so there is at least one argument. When the last one is an input file to
    // run again, no seeds are written.
    const std::filesystem::path corpus = (*arguments)[*count - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : g_Target->Seeds()) {
        // The numbers start at 1 each time, so a restart uses the same names instead of adding
        // more files.
        Require(WriteFile(corpus / fmt::format("seed-{}", ++number), seed), "the corpus folder takes the seeds");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exceptions are not caught here; they end the process, which libFuzzer reports together with
    // the input.
    g_Target->Run(std::string(data, data + size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    // Texts without a JSON member have no value worth swapping and get byte changes; so does about
    // one in four of the others. The generator starts from libFuzzer's seed, so a run can be
    // repeated.
    if (text.find("\":") == std::string::npos || random() % 4 == 0) return LLVMFuzzerMutate(data, size, room);
    SwapAValue(text, random);
    // Copies at most room bytes and returns how many, so a text that has grown too long is cut.
    return text.copy(reinterpret_cast<char*>(data), room);
}

}  // namespace corvallen::fuzz
