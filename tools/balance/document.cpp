/*
 * Turns a folder of tables and a file of texts into the JSON of one balance document. The
 * Builder's constructor loads the texts and the three tables whose rows are made on demand; Build
 * then runs the Add methods, which all append to m_Document. They read it too: Has looks for rows
 * that earlier steps wrote, so the steps cannot be freely reordered. The settings are checked
 * here, and TextId, Text and Has serve the other tables.
 */
#include "balance/document.h"

#include <algorithm>

#include "balance/builder.h"

namespace corvallen::balance {
namespace {

using content::BuildError;

// Whether each setting is a whole number.
const std::map<std::string, bool> kSettings{
#define CORVALLEN_SETTING(type, name, field, fallback) {#name, std::is_integral_v<type>},
#define CORVALLEN_PLAIN_SETTING CORVALLEN_SETTING
#include "data/balance_settings.inc"
#undef CORVALLEN_PLAIN_SETTING
#undef CORVALLEN_SETTING
};

// Both bounds are inclusive, and equal ones pin a setting to a single value, as 5 and 5 do for
// TorpedoMaxValue.
struct Needed {
    const char* setting;
    double least;
    double most = 1e6;
};

// The settings that default to 0, with which the game cannot be played. The ratios multiply, so below 1 they would be
// penalties; the top bar draws five torpedoes.
constexpr Needed kNeeded[] = {
    {"GamePlayRowSpeed", 0.01},
    {"GamePlayRowResist", 0.5, 0.999},
    {"GamePlayRowPressAmount", 1},
    {"GamePlayTapAmount", 1},
    {"GamePlayKillGainCoinAmount", 1},
    {"GamePlayReturnToBattleMaxTime", 1},
    {"GamePlayReturnToBattleMaxDistance", 1},
    {"GamePlayCharacter2DamageIncreaseRatio", 1},
    {"GamePlayCharacter2AttackSpeedIncreaseRatio", 1},
    {"GamePlayCharacter3Duration", 1},
    {"AttackItemDamageIncreaseRatio", 1},
    {"HealthItemIncreaseRatio", 1},
    {"FeverModeMaxGauge", 1},
    {"CrystalExpendForContinue", 1},
    {"TorpedoMaxValue", 5, 5},
    {"NextRechargeTorpedoBaseTime", 1},
    {"TorpedoRechargeCost", 1},
    {"LuckyGachaPerCoupon", 1},
};

void ReplaceAll(std::string& text, std::string_view token, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the token is not
    // replaced again. The token must not be empty.
    for (std::size_t at = text.find(token); at != text.npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

}  // namespace

// m_Folder is declared ahead of the three tables, so it is already filled when their paths are
// built from it; the folder parameter has been moved from by then.
Builder::Builder(content::Path folder, const content::Path& texts, Language language)
    : m_Folder(std::move(folder)),
      m_Pickups{ReadKeyedTable(m_Folder / "pickups.txt"), "m_StageItemData", &Builder::MakePickup},
      m_Drops{ReadKeyedTable(m_Folder / "drops.txt"), "m_StageItemSpawnDataList", &Builder::MakeDrops},
      m_Enemies{ReadKeyedTable(m_Folder / "enemies.txt"), "_stageEnemyDataList", &Builder::MakeEnemy} {
    for (const auto& [place, line] : content::ReadLines(texts)) {
        const Cell whole{place, "Text", line};
        const std::vector<Cell> columns = whole.Split(',');
        if (columns.size() != 3) whole.Fail("must be id,Korean,English");
        // A line "12,A,B" stores B under 12 for English and A for Korean. If an id comes twice,
        // the later line wins.
        m_Texts[columns[0].Whole()] = columns[language == Language::Korean ? 1 : 2].text;
    }
}

// AddFormations must run before AddCharacters and AddEscorts before AddDraws, because the later
// one looks up the earlier one's rows. The document is moved out, so a Builder can be used only
// once.
Json Builder::Build() && {
    AddSettings();
    AddStages();
    AddShips();
    AddEscorts();
    AddFormations();
    AddCharacters();
    AddDraws();
    AddBattleItems();
    AddStore();
    AddPresents();
    AddMissions();
    AddMessages();
    return std::move(m_Document);
}

void Builder::AddSettings() {
    const content::Path file = m_Folder / "settings.txt";
    const Table table = ReadKeyedTable(file);
    for (const Row& row : table) {
        const auto setting = kSettings.find(row["Setting"].text);
        // Fail must not return here, as the next line dereferences the iterator.
        if (setting == kSettings.end()) row["Setting"].Fail("is unknown");
        const auto& [name, isWhole] = *setting;
        m_Document[name] = isWhole ? Json(row["Value"].Whole(0)) : Json(row["Value"].Number());
    }
    for (const Needed& needed : kNeeded) {
        const auto row = std::ranges::find(table, needed.setting, [](const Row& r) { return r["Setting"].text; });
        // There is no cell to blame for a missing row, so the error names the file.
        if (row == table.end()) throw BuildError(file.string(), "{} is missing", needed.setting);
        const Cell& cell = (*row)["Value"];
        if (cell.Number() < needed.least) cell.Fail(fmt::format("must be at least {}", needed.least));
        if (cell.Number() > needed.most) cell.Fail(fmt::format("must be at most {}", needed.most));
    }
}

int Builder::TextId(const Cell& cell, int offset) const {
    // The upper bound leaves room for the offset, so the sum cannot overflow: with offset 2 the
    // cell may be at most INT_MAX - 2.
    const int id = cell.Whole(1, INT_MAX - offset) + offset;
    if (!m_Texts.contains(id)) cell.Fail(fmt::format("needs the text {}", id));
    return id;
}

std::string Builder::Text(const Cell& cell, int offset, std::string_view mark) const {
    std::string text = m_Texts.at(TextId(cell, offset));
    // The source is split at commas, so a text can hold one only as this token.
    ReplaceAll(text, "&comma", ",");
    ReplaceAll(text, "&enter", "\n");
    // The mark goes in last, so tokens inside it are left as they are.
    ReplaceAll(text, "&mark", mark);
    return text;
}

bool Builder::Has(const char* list, const char* key, int value) const {
    // A list that has no rows yet counts as not having the value. In a list that exists, each row
    // looked at must have the key, or at throws.
    const auto rows = m_Document.find(list);
    return rows != m_Document.end() &&
           std::any_of(rows->begin(), rows->end(), [&](const Json& row) { return row.at(key) == value; });
}

std::string BuildDocument(const content::Path& folder, const content::Path& texts, Language language) {
    return Builder(folder, texts, language).Build().dump();
}

}  // namespace corvallen::balance
