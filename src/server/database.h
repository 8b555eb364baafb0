#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace corvallen::server {

/// The text of a statement. It can only be made from a constant, so that no outside input can become SQL.
struct Sql {
    consteval Sql(const char* statement) : text(statement) {}
    const char* text;
};

/// The answer of one query, read row by row: `while (rows.Next()) rows.Int("id")`. NULL reads as 0 or as the empty
/// text. Statements are shared, so the same query must not be started again while its rows are still alive.
class Rows {
public:
    bool Next();
    std::int64_t Int(std::string_view column) const;
    std::string Text(std::string_view column) const;

private:
    friend class Database;
    struct Rewind {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Rows(sqlite3_stmt* statement) : m_Statement(statement) {}
    void Bind(int position, std::int64_t value);
    void Bind(int position, std::string_view value);
    int ColumnIndex(std::string_view column) const;

    std::unique_ptr<sqlite3_stmt, Rewind> m_Statement;
};

/// A failure to write because the disk is full: the request was sound, and may be tried again once there is room.
class DiskFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One SQLite connection with its prepared statements, for one thread at a time. A commit is on disk when it returns.
/// Every failure throws `std::runtime_error`, with a text that names the file; `DiskFull` when the disk is full.
class Database {
public:
    /// Makes the file when it is missing. An existing one that is empty or fails a quick check of its structure is
    /// refused, with what to do about it.
    explicit Database(const std::filesystem::path& file);

    /// A connection that only reads the file, which another connection has opened and checked. In write-ahead mode
    /// its reads neither wait for the writer nor hold it up.
    static Database Reader(const std::filesystem::path& file);

    /// The arguments, whole numbers and texts, fill the statement's `?` in order.
    template <typename... Args>
    Rows Query(Sql sql, const Args&... args) {
        Rows rows(Prepare(sql));
        [[maybe_unused]] int position = 0;
        (rows.Bind(++position, args), ...);
        return rows;
    }

    /// Runs an INSERT, UPDATE or DELETE and tells whether it changed a row.
    template <typename... Args>
    bool Run(Sql sql, const Args&... args) {
        Query(sql, args...).Next();
        return ChangedRows();
    }

    template <typename... Args>
    bool Exists(Sql sql, const Args&... args) {
        return Query(sql, args...).Next();
    }

    void RunScript(Sql script);

    std::string File() const;

    /// Runs `work` as one transaction: when it throws, nothing that it wrote remains.
    template <typename Work>
    void Transact(const Work& work) {
        Enclose("BEGIN IMMEDIATE", work);
    }

    /// Runs `work`, which only reads, on one snapshot of the file.
    template <typename Work>
    void Read(const Work& work) {
        Enclose("BEGIN DEFERRED", work);
    }

private:
    Database() = default;

    template <typename Work>
    void Enclose(Sql begin, const Work& work) {
        Run(begin);
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    static void Create(const std::filesystem::path& file);
    /// What is wrong with the file, or nothing.
    std::string Fault();
    sqlite3_stmt* Prepare(Sql sql);
    bool ChangedRows() const;
    void RollBack();

    std::unique_ptr<sqlite3, Release> m_Connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Release>> m_Statements;
};

}  // namespace corvallen::server
