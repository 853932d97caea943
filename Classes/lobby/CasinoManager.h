#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "lobby/CasinoData.h"

namespace engine {
class Singletons;
}

// The casinos of the lobby, in file order, loaded once for the process.
class CasinoManager : public engine::Ref {
public:
    static CasinoManager* share();
    // Forgets the catalogue, as a new process starts without one (tests load other files).
    static void destroyInstance();

    // Fills the catalogue from an XML file; does nothing once it holds a casino. Why the file gives
    // no casino (missing, does not parse, empty); empty when the catalogue holds one.
    std::string loadData(const std::string& path);
    virtual std::vector<CasinoData*> getData() const { return {_data.begin(), _data.end()}; }
    // An index outside the catalogue (a remembered page of a longer catalogue, say) is clamped
    // to its ends; nullptr only when the catalogue is empty.
    virtual CasinoData* getDataAtIndex(int index) const;

protected:
    // The game uses the one catalogue of share(); tests build their own to load other files.
    CasinoManager() = default;
    ~CasinoManager() override = default;

private:
    static CasinoManager* _instance;
    std::vector<engine::RefPtr<CasinoData>> _data;
    friend class engine::Singletons;
};
