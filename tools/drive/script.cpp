/*
 * Runs test scripts, one command to a line. `RunScript` skips blanks and `#` lines and hands each
 * other one to `Run`, which looks up the first word in `kCommands` and lets the handler take its
 * arguments from the `Line`. Handlers read from left to right, so the order of their reads is the
 * syntax of the command. A failure is a `DriveError`, to which `RunScript` adds the file, line
 * number and text.
 */
#include "drive/script.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

/// One line of a script, read from left to right.
class Line {
public:
    // Keeps a view of `text`, as do the words it hands out, so the text must outlive the command.
    Line(Driver& owner, std::string_view text, std::filesystem::path scriptFolder)
        : driver(owner), folder(std::move(scriptFolder)), m_Rest(Trim(text)) {}

    std::string_view Word() {
        if (m_Rest.empty()) throw DriveError("an argument is missing");
        // The rest is kept trimmed, so a word is never empty. Without a space `find` gives `npos`,
        // and the word is all that is left.
        const std::string_view word = m_Rest.substr(0, m_Rest.find(' '));
        m_Rest = Trim(m_Rest.substr(word.size()));
        return word;
    }

    float Number() {
        const std::string_view word = Word();
        if (const auto number = ParseFloat(word)) return *number;
        throw DriveError(fmt::format("{} is not a number", word));
    }

    float NumberOr(float fallback) { return m_Rest.empty() ? fallback : Number(); }

    std::string_view Rest() {
        if (m_Rest.empty()) throw DriveError("an argument is missing");
        // Takes everything, spaces included, and leaves the line read.
        return std::exchange(m_Rest, {});
    }

    bool IsRead() const { return m_Rest.empty(); }

    Driver& driver;
    const std::filesystem::path folder;

private:
    std::string_view m_Rest;
};

Key KeyNamed(std::string_view name) {
    static const std::map<std::string_view, Key> kNamed{
        {"back", Key::Back}, {"enter", Key::Enter}, {"space", Key::Space}, {"backspace", Key::Backspace},
        {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down}};
    if (const auto found = kNamed.find(name); found != kNamed.end()) return found->second;
    // A longer name becomes a null character, which fits neither range and so ends in the error.
    // "7" gives `Digit0` + 7, which needs the digits, like the letters, to be consecutive in
    // `Key`.
    const char sign = name.size() == 1 ? name.front() : '\0';
    if (sign >= '0' && sign <= '9') return Key{static_cast<int>(Key::Digit0) + sign - '0'};
    if (sign >= 'a' && sign <= 'z') return Key{static_cast<int>(Key::A) + sign - 'a'};
    throw DriveError(fmt::format("there is no key {}", name));
}

/// Follows a path such as "Ships.0.Level".
const Json& MemberAt(const Json& document, std::string_view path) {
    // In "Ships.0.Level" the step "Ships" is no number and is looked up by name, while "0" indexes
    // the items. A number beyond the items is tried as a name too. The result points into
    // `document`, which must outlive it.
    const Json* value = &document;
    for (const std::string& step : Split(path, '.')) {
        const int index = ParseInt(step).value_or(-1);
        value = index >= 0 && index < std::ssize(value->Items()) ? &value->Items()[index] : value->Find(step);
        if (!value) throw DriveError(fmt::format("the save document has no {}", path));
    }
    return *value;
}

void Await(Line& line) {
    const auto name = line.Word();
    line.driver.Await(name, line.NumberOr(Driver::kPatience));
}

void Gone(Line& line) {
    const auto name = line.Word();
    line.driver.AwaitGone(name, line.NumberOr(Driver::kPatience));
}

void Drag(Line& line) {
    const auto name = line.Word();
    // Braces fix the order of the two reads: x, then y.
    line.driver.Drag(name, Vec2{line.Number(), line.Number()});
}

// The checks wait a bounded time for what they look for, as a player would look a moment longer.

void Expect(Line& line) {
    // "Win|Lose" passes as soon as either text shows.
    const auto texts = Split(line.Rest(), '|');
    if (std::ranges::count(texts, "", Trim) > 0) throw DriveError("an empty text would match any label");
    const auto shown = [&] {
        return std::ranges::any_of(texts, [](const std::string& text) { return Driver::Shows(Trim(text)); });
    };
    if (!line.driver.WaitUntil(shown, Driver::kReadyPatience)) throw DriveError("no label shows that");
}

void Saved(Line& line) {
    const auto path = line.Word();
    const std::string_view wanted = line.Rest();
    // Lives outside the lambda so that the error can tell the last value seen. Only a differing
    // value is waited for; a path that does not exist throws at once.
    std::string actual;
    const auto holds = [&] {
        actual = MemberAt(line.driver.SavedDocument(), path).AsText();
        return actual == wanted;
    };
    if (!line.driver.WaitUntil(holds, Driver::kReadyPatience))
        throw DriveError(fmt::format("the server has {}", actual));
}

void Plant(Line& line) {
    const Json members = Json::ParseOrNull(line.Rest());
    if (!members.IsObject()) throw DriveError("that is not a JSON object");
    line.driver.Plant(members);
}

void Place(Line& line) {
    const float x = line.Number();
    line.driver.Place({x, line.Number()});
}

void Visited(Line& line) {
    for (const std::string& place : Split(line.Rest(), ' ')) {
        if (line.driver.GetMonkey().GetTally().Visits(place) == 0) throw DriveError("the monkey never saw " + place);
    }
}

// A handler that calls `Rest` must do so last. An included path is taken from the folder of the
// script that names it, and an error inside gains a prefix from each script on the way out.
const std::map<std::string_view, void (*)(Line&)> kCommands{
    {"wait", [](Line& line) { line.driver.Wait(line.Number()); }},
    {"await", Await},
    {"gone", Gone},
    {"settle", [](Line& line) { line.driver.Settle(); }},
    {"tap", [](Line& line) { line.driver.Tap(line.Word()); }},
    {"press", [](Line& line) { line.driver.Press(line.Word()); }},
    {"release", [](Line& line) { line.driver.Release(); }},
    {"drag", Drag},
    {"type", [](Line& line) { line.driver.Type(line.Rest()); }},
    {"key", [](Line& line) { line.driver.PressKey(KeyNamed(line.Word())); }},
    {"expect", Expect},
    {"dump", [](Line&) { fmt::print("{}\n", Driver::Dump()); }},
    {"shot", [](Line& line) { line.driver.Shot(line.Rest()); }},
    {"pilot", [](Line& line) { line.driver.Pilot(line.Number()); }},
    {"place", Place},
    {"monkey", [](Line& line) { line.driver.GetMonkey().Play(Truncate(line.Number())); }},
    {"visited", Visited},
    {"tally", [](Line& line) { fmt::print("{}", line.driver.GetMonkey().GetTally().Report()); }},
    {"profile", [](Line& line) { line.driver.SwitchProfile(line.Word()); }},
    {"restart", [](Line& line) { line.driver.Restart(); }},
    {"saved", Saved},
    {"plant", Plant},
    {"include", [](Line& line) { RunScript(line.driver, line.folder / line.Rest()); }},
};

void Run(Line line) {
    const auto command = kCommands.find(line.Word());
    if (command == kCommands.end()) throw DriveError("there is no such command");
    command->second(line);
    // Only the handler knows how many words it takes, so this comes after the command has had its
    // effect.
    if (!line.IsRead()) throw DriveError("too many arguments");
    // Keeps printed output in order and visible even if a later command kills the process.
    std::fflush(stdout);
}

}  // namespace

// `file` is not opened here; it names the script in errors and gives the folder for includes.
void RunScript(Driver& driver, std::istream& lines, const std::filesystem::path& file) {
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        // Skipped lines count too, so the number matches the file.
        ++number;
        if (Trim(text).empty() || Trim(text).starts_with('#')) continue;
        try {
            Run(Line(driver, text, file.parent_path()));
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("{}:{}: {}: {}", file.filename().string(), number, Trim(text), error.what()));
        }
    }
}

void RunScript(Driver& driver, const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw DriveError(fmt::format("cannot read {}", file.string()));
    RunScript(driver, lines, file);
}

}  // namespace corvallen
