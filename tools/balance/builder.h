#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "balance/document.h"
#include "balance/table.h"

namespace corvallen::balance {

using Json = nlohmann::json;

/// A balance document in the making. Each Add reads one table and appends its rows.
class Builder {
public:
    Builder(content::Path folder, const content::Path& texts, Language language);

    Json Build() &&;

private:
    /// A table of things that exist at any power. The document gets a row for each power at which one is used.
    struct Scaled {
        Table table;
        const char* list;
        Json (Builder::*make)(const Row& row, int power);
    };

    // document.cpp
    void AddSettings();
    /// The id that lies `offset` after the cell's, which must have a text.
    int TextId(const Cell& cell, int offset = 0) const;
    std::string Text(const Cell& cell, int offset = 0, std::string_view mark = {}) const;
    void Append(const char* list, Json row) { m_Document[list].push_back(std::move(row)); }
    bool Has(const char* list, const char* key, int value) const;

    // stages.cpp
    /// The key of the named thing at that power.
    int Use(const Scaled& things, const Cell& name, int power);
    Json MakePickup(const Row& row, int power);
    Json MakeDrops(const Row& row, int power);
    Json MakeEnemy(const Row& row, int power);
    int UseEnemy(const Cell& name, int power, bool asCargo);
    Json AddWaves(const Row& stage);
    void AddStages();

    // fleet.cpp
    void AddShips();
    void AddEscorts();
    void AddFormations();
    void AddCharacters();
    void AddDraws();

    // lobby.cpp
    void AddBattleItems();
    void AddStore();
    void AddPresents();
    void AddMissions();
    void AddMessages();

    content::Path m_Folder;
    std::map<int, std::string> m_Texts;
    Scaled m_Pickups, m_Drops, m_Enemies;
    Json m_Document;
};

}  // namespace corvallen::balance
