#include "server/database.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace corvallen::server {
namespace {

namespace fs = std::filesystem;

/// How long a write waits for another process that has the same file open.
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kWhatToDo = "restore it from a backup, or move it aside to start again with no players";

/// SQLite says so itself only when a write fails; when growing the log or its index does, it speaks of an I/O error.
bool IsDiskFull(int result, sqlite3* connection) {
    const int primary = result & 0xFF;
    return primary == SQLITE_FULL || (primary == SQLITE_IOERR && sqlite3_system_errno(connection) == ENOSPC);
}

bool IsDamaged(int result) {
    return (result & 0xFF) == SQLITE_CORRUPT || (result & 0xFF) == SQLITE_NOTADB;
}

std::string FileOf(sqlite3* connection) {
    const char* file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    return file ? file : "";
}

void Check(int result, sqlite3* connection) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    if (IsDiskFull(result, connection)) {
        throw DiskFull(fmt::format("database {}: disk full ({})", FileOf(connection), sqlite3_errmsg(connection)));
    }
    throw std::runtime_error(fmt::format("database {}: {}", FileOf(connection), sqlite3_errmsg(connection)));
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
    // SQLite takes an empty file for a new database, and every player would start again.
    std::error_code error;
    if (!fs::exists(file, error)) Create(file);
    if (fs::is_regular_file(file, error) && fs::file_size(file, error) == 0) {
        throw std::runtime_error(fmt::format("database {} is empty: {}", file.string(), kWhatToDo));
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    m_Connection.reset(connection);
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("database {}: {}", file.string(), sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    std::string fault;
    try {
        // The log is copied into the file every 64 pages, and cut back to 256 KiB when it starts again after that,
        // so that it grows no larger than that and one transaction, where it would keep its greatest size.
        RunScript(R"(PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;
                     PRAGMA wal_autocheckpoint = 64; PRAGMA journal_size_limit = 262144)");
        fault = Fault();
    } catch (const std::runtime_error& failure) {
        if (!IsDamaged(sqlite3_extended_errcode(connection))) throw;
        fault = failure.what();
    }
    if (!fault.empty()) throw std::runtime_error(fmt::format("{}: {}", fault, kWhatToDo));
}

Database Database::Reader(const std::filesystem::path& file) {
    Database reader;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    reader.m_Connection.reset(connection);
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("database {}: {}", file.string(), sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    reader.RunScript("PRAGMA query_only = ON");
    return reader;
}

void Database::Create(const std::filesystem::path& file) {
    // Made aside and moved into place with its first page written, so that a death on the first start cannot leave
    // an empty file behind.
    fs::path fresh = file;
    fresh += ".new";
    fs::remove(fresh);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(fresh.c_str(), &opened);
    std::unique_ptr<sqlite3, Release> connection(opened);
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("database {}: {}", fresh.string(), sqlite3_errstr(result)));
    }
    Check(sqlite3_exec(opened, "PRAGMA synchronous = FULL; PRAGMA user_version = 1", nullptr, nullptr, nullptr),
          opened);
    connection.reset();
    fs::rename(fresh, file);
}

std::string Database::Fault() {
    Rows check = Query("PRAGMA quick_check(1)");
    check.Next();
    if (std::string verdict = check.Text("quick_check"); verdict != "ok") {
        return fmt::format("database {} is damaged ({})", FileOf(m_Connection.get()), verdict);
    }
    // The pages in the log aside, the file holds whole pages only: anything after the last one was not written here.
    Rows pages = Query("SELECT page_count * page_size AS size FROM pragma_page_count, pragma_page_size");
    pages.Next();
    std::error_code error;
    const std::uintmax_t size = fs::file_size(FileOf(m_Connection.get()), error);
    if (!error && size > static_cast<std::uintmax_t>(pages.Int("size"))) {
        return fmt::format("database {} is damaged ({} bytes after its last page)", FileOf(m_Connection.get()),
                           size - pages.Int("size"));
    }
    return "";
}

std::string Database::File() const {
    return FileOf(m_Connection.get());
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
