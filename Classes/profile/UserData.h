#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "support/TextConversions.h"

namespace engine {
class Singletons;
}

// The player profile: chips, won/lost/pushed counts overall and per casino, the buy-coins offer
// counter, the last lobby page and the sound settings. Everything lives as text in a working map;
// save() writes every entry that changed since the last successful save in one file rewrite, so
// values changed together reach the disk together. A write that fails keeps the changes pending
// for the next save. setchip() and setchipAndTableStake() are the setters that save at once, so
// the balance never lags behind on disk.
class UserData : public engine::Ref {
public:
    static UserData* share();

    // Replaces every map with the save file's entries (those with a value), then returns a table
    // stake left from the last run to the balance. A save whose counts are out of their range (a
    // negative balance, stake or counter, text where a number belongs) is kept aside as damaged
    // and its last good copy is used when that is sound, else a new save starts.
    void Load();
    void save();
    // False while writes of the save file fail (since the last save that wrote something).
    bool lastSaveSucceeded() const;
    // The save held no balance at the last Load(): the game starts for the first time.
    bool isFirstStart() const;
    // Drops every change made since the last load or save.
    void reset();
    // Deletes every key of the working map from the save file and forgets everything.
    void clear();

    void write_string(const std::string& key, const std::string& value);
    // A read never inserts the key.
    std::string get_string(const std::string& key, const std::string& defaultValue) const;

    // int as "%d", bool as "yes"/"no", float with two decimals.
    template <typename T>
    void write(const std::string& key, const T& value) {
        write_string(key, toStr<T>(value));
    }
    template <typename T>
    T get(const std::string& key, const T& defaultValue) const {
        return strTo<T>(get_string(key, toStr<T>(defaultValue)));
    }

    // Persists the balance, and every change made before it, before returning.
    virtual void setchip(const int& chips);
    // The balance and the table stake changed together before a round is played out: a chip
    // staked or taken back, the next round's stake, the deal putting the stake into play (stake
    // 0). Saved at once with every change made before, without waiting for the disk: a crash of
    // the game keeps the save, and a power cut before the system writes it out brings back the
    // last save that waited (setchip(), save()). That costs the player nothing: staked chips it
    // loses are back on the balance, and a deal it loses leaves a round never dealt, its stake
    // and its x10 bonus back with the player.
    virtual void setchipAndTableStake(const int& chips, const int& stake);
    virtual int getChip() const;

    virtual void setWonGlobal(const int& count);
    virtual int getWonGlobal() const;
    virtual void setLostGlobal(const int& count);
    virtual int getLostGlobal() const;
    virtual void setPushedGlobal(const int& count);
    virtual int getPushedGlobal() const;

    // `city` is the casino's id, appended to the overall counter's key.
    virtual void setWonWithCity(const std::string& city, const int& count);
    virtual int getWonWithCity(const std::string& city) const;
    virtual void setLostWithCity(const std::string& city, const int& count);
    virtual int getLostWithCity(const std::string& city) const;
    virtual void setPushedWithCity(const std::string& city, const int& count);
    virtual int getPushedWithCity(const std::string& city) const;

    virtual void setNumWonForAskBuyCoin(const int& count);
    virtual int getNumWonForAskBuyCoin() const;
    virtual void setMenuPageIndex(const int& index);
    virtual int getMenuPageIndex() const;

    // The chips staked on the table between rounds, which have already left the balance. Written
    // without a save: the table changes it together with the balance (setchipAndTableStake()).
    // Load() gives a recorded stake back to the balance, so closing the game before the deal
    // loses nothing.
    virtual void setTableStake(const int& chips);
    virtual int getTableStake() const;

    // The x10 bonus of a watched video that no dealt round has used yet; it waits for the next
    // table as the stake does. Written without a save, like the stake.
    virtual void setTableBonus(const bool& on);
    virtual bool getTableBonus() const;

private:
    UserData() = default;
    friend class engine::Singletons;
};
