/*
 * Keeps member and game records as name/value rows in SQLite, reached through one connection that
 * a mutex guards. Writes pass through inTransaction(), which takes the mutex, runs the given work
 * and commits or rolls back; reads take the mutex themselves. Statements live only inside a call,
 * so they are finalised before the transaction ends and before the connection closes. open() has
 * to succeed before the other calls can do anything but fail.
 */
#include "RecordStore.h"

#include <sqlite3.h>

namespace publisher {

namespace {

// A member record has no row of its own: it exists as long as the player has at least one field. A
// game does have one, so it can exist without fields. AUTOINCREMENT does not reuse ids, which lets
// ordering by id stand for oldest first.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS member_fields(fbid TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY(fbid, name));"
    "CREATE TABLE IF NOT EXISTS games(id INTEGER PRIMARY KEY AUTOINCREMENT, fbid TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS games_by_player ON games(fbid);"
    "CREATE TABLE IF NOT EXISTS game_fields(game_id INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY(game_id, name));";

// Setting a name that is already there replaces its value and leaves the player's other fields
// alone. With a name given twice in one write, the later value wins.
constexpr const char* kSetMemberField =
    "INSERT INTO member_fields(fbid, name, value) VALUES(?, ?, ?)"
    " ON CONFLICT(fbid, name) DO UPDATE SET value = excluded.value";

// One prepared statement, finalised when it goes.
class Statement {
public:
    // A failed prepare leaves the pointer null, which ok() reports and sqlite3_finalize accepts.
    // Check ok() before using the statement.
    Statement(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &_statement, nullptr); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return _statement != nullptr; }
    void bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text may go away before step().
        // Parameter indexes start at 1, result columns at 0.
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, long long number) { sqlite3_bind_int64(_statement, index, number); }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(_statement); }
    // SQLite refuses new values on a statement that has been stepped and not reset, so loops that
    // reuse one call this between rounds.
    void reset() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(_statement, column);
        return value ? std::string(reinterpret_cast<const char*>(value),
                                   static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
                     : std::string();
    }
    long long number(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3_stmt* _statement = nullptr;
};

// "?, ?, ?" for `count` values.
std::string placeholders(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += i ? ", ?" : "?";
    return text;
}

}  // namespace

RecordStore::~RecordStore() { sqlite3_close(_db); }

bool RecordStore::open(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        error = _db ? sqlite3_errmsg(_db) : "cannot open";
        // SQLite usually hands back a handle even when opening fails, and it must be closed too.
        // The message is copied first because it belongs to that handle.
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    }
    // Another server on the same file waits its turn instead of failing at once.
    sqlite3_busy_timeout(_db, 2000);
    // WAL with NORMAL syncing: a crash never corrupts the file, and a write costs no flush of its own.
    if (!execute("PRAGMA journal_mode=WAL;") || !execute("PRAGMA synchronous=NORMAL;") || !execute(kSchema)) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

bool RecordStore::execute(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The mutex is not recursive, so work must not call a public method of the store. BEGIN IMMEDIATE
// takes the write lock at once: what work reads cannot be changed by another process before it
// writes.
RecordStore::Outcome RecordStore::inTransaction(const std::function<Outcome()>& work) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_db || !execute("BEGIN IMMEDIATE;")) return Outcome::FAILED;
    Outcome outcome = work();
    if (outcome == Outcome::DONE && execute("COMMIT;")) return outcome;
    // Reached when work did not finish as DONE and also when COMMIT failed; the second case is
    // turned into FAILED, as nothing was kept.
    execute("ROLLBACK;");
    return outcome == Outcome::DONE ? Outcome::FAILED : outcome;
}

// The first parameter of sql is the owner's text, or id when owner is empty. A failure may leave
// some fields set, so callers run it inside inTransaction().
bool RecordStore::setFields(const char* sql, const std::string& owner, long long id, const Pairs& fields) {
    Statement statement(_db, sql);
    if (!statement.ok()) return false;
    for (const auto& [name, value] : fields) {
        if (owner.empty()) statement.bind(1, id);
        else statement.bind(1, owner);
        statement.bind(2, name);
        statement.bind(3, value);
        if (statement.step() != SQLITE_DONE) return false;
        statement.reset();
    }
    return true;
}

RecordStore::Outcome RecordStore::appendMember(const std::string& fbid, const Pairs& fields) {
    return inTransaction([&] { return setFields(kSetMemberField, fbid, 0, fields) ? Outcome::DONE : Outcome::FAILED; });
}

RecordStore::Outcome RecordStore::updateMember(const std::string& fbid, const Pairs& fields) {
    return inTransaction([&] {
        Statement exists(_db, "SELECT 1 FROM member_fields WHERE fbid = ? LIMIT 1");
        if (!exists.ok()) return Outcome::FAILED;
        exists.bind(1, fbid);
        int found = exists.step();
        // No row means an unknown player. Leaving with NO_RECORD rolls back, so an update creates
        // nothing.
        if (found == SQLITE_DONE) return Outcome::NO_RECORD;
        if (found != SQLITE_ROW) return Outcome::FAILED;
        return setFields(kSetMemberField, fbid, 0, fields) ? Outcome::DONE : Outcome::FAILED;
    });
}

RecordStore::Outcome RecordStore::appendGame(const std::string& fbid, const Pairs& fields) {
    return inTransaction([&] {
        Statement insert(_db, "INSERT INTO games(fbid) VALUES(?)");
        if (!insert.ok()) return Outcome::FAILED;
        insert.bind(1, fbid);
        if (insert.step() != SQLITE_DONE) return Outcome::FAILED;
        // This is the last id inserted on this connection; the mutex held by inTransaction() keeps
        // another thread's insert from coming between.
        long long id = sqlite3_last_insert_rowid(_db);
        return setFields(
                   "INSERT INTO game_fields(game_id, name, value) VALUES(?, ?, ?)"
                   " ON CONFLICT(game_id, name) DO UPDATE SET value = excluded.value",
                   "", id, fields)
                   ? Outcome::DONE
                   : Outcome::FAILED;
    });
}

bool RecordStore::getMembers(const std::vector<std::string>& fbids, std::vector<StoredRecord>& records) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_db) return false;
    Statement select(_db, "SELECT name, value FROM member_fields WHERE fbid = ? ORDER BY name");
    if (!select.ok()) return false;
    for (const std::string& fbid : fbids) {
        StoredRecord record{fbid, 0, {}};
        select.bind(1, fbid);
        int step;
        while ((step = select.step()) == SQLITE_ROW) record.fields.emplace_back(select.text(0), select.text(1));
        if (step != SQLITE_DONE) return false;
        select.reset();
        // No fields means no record, so the player is left out. An id asked for twice is returned
        // twice.
        if (!record.fields.empty()) records.push_back(std::move(record));
    }
    return true;
}

// Expects records to be empty, since the last loop adds fields to each entry in it. On false it
// may be partly filled.
bool RecordStore::getGames(const std::vector<std::string>& fbids, const Pairs& filters, std::vector<StoredRecord>& records) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_db) return false;
    // Only the number of placeholders depends on the request; every value is bound.
    std::string sql = "SELECT id, fbid FROM games WHERE fbid IN (" + placeholders(fbids.size()) + ")";
    for (size_t i = 0; i < filters.size(); ++i)
        sql += " AND EXISTS (SELECT 1 FROM game_fields WHERE game_id = games.id AND name = ? AND value = ?)";
    sql += " ORDER BY id";
    Statement select(_db, sql);
    if (!select.ok()) return false;
    // The order must follow the "?" marks in the text: with two players and one filter, the ids
    // take 1 and 2, the filter's name 3 and its value 4.
    int index = 1;
    for (const std::string& fbid : fbids) select.bind(index++, fbid);
    for (const auto& [name, value] : filters) {
        select.bind(index++, name);
        select.bind(index++, value);
    }
    int step;
    while ((step = select.step()) == SQLITE_ROW) records.push_back({select.text(1), select.number(0), {}});
    if (step != SQLITE_DONE) return false;

    // The fields are read in a second pass, with one statement reused for each game found.
    Statement fields(_db, "SELECT name, value FROM game_fields WHERE game_id = ? ORDER BY name");
    if (!fields.ok()) return false;
    for (StoredRecord& record : records) {
        fields.bind(1, record.id);
        while ((step = fields.step()) == SQLITE_ROW) record.fields.emplace_back(fields.text(0), fields.text(1));
        if (step != SQLITE_DONE) return false;
        fields.reset();
    }
    return true;
}

}  // namespace publisher
