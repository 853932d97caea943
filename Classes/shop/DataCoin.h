#pragma once

#include <map>
#include <string>

namespace engine {
class Singletons;
}

// The coin packs of the chip store. A pack id is also the product name of the purchase service,
// so a reported purchase is looked up here to learn how many chips to credit.
class DataCoin {
public:
    using Pack = std::map<std::string, std::string>;
    using Catalogue = std::map<std::string, Pack>;

    // Attribute names that the store and the offers read.
    static constexpr const char* NAME = "name";
    static constexpr const char* PRICE = "usb";
    static constexpr const char* COIN_VALUE = "coinvalue";
    static constexpr const char* IMAGE = "image";
    static constexpr const char* NOTE = "note";

    static DataCoin* share();

    // Replaces the catalogue with the packs of an XML file; a missing or broken file leaves it empty.
    // Why the file gives no pack (missing, does not parse, empty); empty when it gives one.
    std::string load(const std::string& path);
    // Every attribute of the pack; an empty map for an unknown id.
    Pack getDataByPackId(const std::string& packId) const;
    // In byte order of the ids ("pack_10" before "pack_2").
    Catalogue getAllData() const { return _packs; }

protected:
    // The game uses the one catalogue of share(); tests build their own.
    DataCoin() = default;

private:
    Catalogue _packs;
    friend class engine::Singletons;
};
