#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "FormText.h"

struct sqlite3;
struct sqlite3_stmt;

namespace publisher {

// One stored record: a player's member data (id 0) or one game record of a player.
struct StoredRecord {
    std::string fbid;
    long long id = 0;
    Pairs fields;  // by field name
};

// The user-data records in one SQLite file, kept across restarts: one member record per player
// id, any number of game records per player id. Every value from a request reaches SQL as a
// bound parameter, never as statement text. Safe to call from the server's worker threads.
class RecordStore {
public:
    enum class Outcome { DONE, NO_RECORD, FAILED };

    RecordStore() = default;
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Opens or creates the file and its tables; false with `error` set when it cannot.
    bool open(const std::string& path, std::string& error);

    // Creates the player's record when needed and sets the fields.
    Outcome appendMember(const std::string& fbid, const Pairs& fields);
    // Sets the fields of a record that exists; NO_RECORD otherwise.
    Outcome updateMember(const std::string& fbid, const Pairs& fields);
    // The member records of these players, in the order asked, players without one left out.
    bool getMembers(const std::vector<std::string>& fbids, std::vector<StoredRecord>& records);

    // Adds one game record.
    Outcome appendGame(const std::string& fbid, const Pairs& fields);
    // The game records of these players whose fields hold every given value, oldest first.
    bool getGames(const std::vector<std::string>& fbids, const Pairs& filters, std::vector<StoredRecord>& records);

private:
    bool execute(const char* sql);
    // Runs `work` in one write transaction, committed when it returns DONE.
    Outcome inTransaction(const std::function<Outcome()>& work);
    bool setFields(const char* sql, const std::string& owner, long long id, const Pairs& fields);

    sqlite3* _db = nullptr;
    std::mutex _mutex;
};

}  // namespace publisher
