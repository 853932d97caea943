#include "lobby/CasinoData.h"

// Records are created only by the catalogue, which keeps the one reference for the process.
CasinoData* CasinoData::create() { return new CasinoData(); }
