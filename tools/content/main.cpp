// The steps of the content build. content/CMakeLists.txt decides which to run, and on what.

#include <span>

#include "content/atlas.h"
#include "content/configuration.h"
#include "content/sheet.h"
#include "content/texts.h"

namespace corvallen::content {
namespace {

using Paths = std::span<const Path>;

// One command of the tool. `leastPaths` counts the outputs as well as the inputs, so `run` may
// index that many paths unchecked.
struct Step {
    std::string_view name;
    std::string_view arguments;
    std::size_t leastPaths;
    void (*run)(Paths);
};

void WriteTexts(Paths paths) {
    // Both tables are merged before either is written, so a fault in a source leaves both outputs
    // as they were.
    const TextTables tables = MergeTexts(paths.subspan(2));
    WriteFile(paths[0], tables.korean);
    WriteFile(paths[1], tables.english);
}

// To add a step, add a row: Run finds it by name, and the usage text is printed from the same
// table.
constexpr Step kSteps[] = {
    {"draw-ui", "OUTPUT SHEET.svg", 2, [](Paths p) { WriteFile(p[0], DrawSheet(p[1], kUiMeasure).Serialize()); }},
    {"draw-world", "OUTPUT SHEET.svg", 2, [](Paths p) { WriteFile(p[0], DrawSheet(p[1], kWorldMeasure).Serialize()); }},
    {"pack", "OUTPUT DRAWN...", 1, [](Paths p) { WriteFile(p[0], PackGroup(JoinAtlases(p.subspan(1))).Serialize()); }},
    {"join", "OUTPUT PACKED...", 1, [](Paths p) { WriteFile(p[0], JoinAtlases(p.subspan(1)).Serialize()); }},
    {"texts", "KOREAN_OUTPUT ENGLISH_OUTPUT SOURCE.csv...", 2, WriteTexts},
    {"configure", "OUTPUT FOLDER", 2, [](Paths p) { WriteFile(p[0], ComposeConfiguration(p[1])); }},
};

int Run(std::string_view name, const std::vector<Path>& paths) {
    for (const Step& step : kSteps) {
        // Too few paths are treated like an unknown name: no step runs, and the usage of all of
        // them is printed.
        if (step.name != name || paths.size() < step.leastPaths) continue;
        step.run(paths);
        return 0;
    }
    for (const Step& step : kSteps) fmt::print(stderr, "usage: corvallen-content {} {}\n", step.name, step.arguments);
    return 2;
}

}  // namespace
}  // namespace corvallen::content

// Exits with 0 when a step is done, 1 when it throws and 2 when the arguments fit no step. Without
// a name, the empty one matches no step and so brings up the usage.
int main(int argc, char** argv) try {
    if (argc < 2) return corvallen::content::Run("", {});
    return corvallen::content::Run(argv[1], {argv + 2, argv + argc});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
