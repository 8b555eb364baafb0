#include "server/database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace corvallen::server {
namespace {

/// How long a write waits for another process that has the same file open.
constexpr int kBusyTimeoutMs = 5000;

void Check(int result, sqlite3* connection) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection)));
}

void Check(int result, sqlite3_stmt* statement) {
    Check(result, sqlite3_db_handle(statement));
}

}  // namespace

bool Rows::Next() {
    const int result = sqlite3_step(m_Statement.get());
    Check(result, m_Statement.get());
    return result == SQLITE_ROW;
}

std::int64_t Rows::Int(std::string_view column) const {
    return sqlite3_column_int64(m_Statement.get(), ColumnIndex(column));
}

std::string Rows::Text(std::string_view column) const {
    const int index = ColumnIndex(column);
    const unsigned char* text = sqlite3_column_text(m_Statement.get(), index);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(m_Statement.get(), index));
}

void Rows::Rewind::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

void Rows::Bind(int position, std::int64_t value) {
    Check(sqlite3_bind_int64(m_Statement.get(), position, value), m_Statement.get());
}

void Rows::Bind(int position, std::string_view value) {
    Check(sqlite3_bind_text64(m_Statement.get(), position, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          m_Statement.get());
}

int Rows::ColumnIndex(std::string_view column) const {
    for (int index = 0; index < sqlite3_column_count(m_Statement.get()); ++index) {
        if (column == sqlite3_column_name(m_Statement.get(), index)) return index;
    }
    throw std::runtime_error(fmt::format("database: no column {}", column));
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    m_Connection.reset(connection);
    Check(result, connection);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(m_Connection.get(), script.text, nullptr, nullptr, nullptr), m_Connection.get());
}

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    auto& cached = m_Statements[sql.text];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Connection.get(), sql.text, -1, &statement, nullptr), m_Connection.get());
        cached.reset(statement);
    }
    return cached.get();
}

bool Database::ChangedRows() const {
    return sqlite3_changes(m_Connection.get()) > 0;
}

void Database::RollBack() {
    // The result does not matter: after some failures SQLite has already rolled back by itself.
    sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace corvallen::server
